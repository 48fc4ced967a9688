// The reader of the world's files takes what formatted input takes (blanks
// and line ends of either kind around values) and refuses what would be
// wrong to store: numbers that do not fit, reals that are not finite, words
// longer than their buffer.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <string>
#include <thread>

#include "files/text_reader.h"
#include "support/file_bytes.h"
#include "support/test_folder.h"

namespace {
TextReader Reading(const std::string& text) {
    TextReader r;
    r.Use(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return r;
}

TEST(TextReader, ValuesAreReadAcrossBlanksAndEitherLineEnd) {
    // The text mixes CRLF, an indented number, blanks on both sides of a comma and negative
    // values. Ints and Reals take the commas between their values themselves, so the test never
    // calls Comma.
    TextReader r = Reading("-1000\r\n  50\n12, -3 ,7\r\n200.000000, -0.000001\r\nNoName_1\r\n");
    int tag = 0, count = 0, three[3] = {};
    float reals[2] = {};
    char name[16];
    ASSERT_TRUE(r.Int(&tag));
    ASSERT_TRUE(r.Int(&count));
    ASSERT_TRUE(r.Ints(three, 3));
    ASSERT_TRUE(r.Reals(reals, 2));
    ASSERT_TRUE(r.Word(name, sizeof name));
    EXPECT_EQ(tag, -1000);
    EXPECT_EQ(count, 50);
    EXPECT_EQ(three[0], 12);
    EXPECT_EQ(three[1], -3);
    EXPECT_EQ(three[2], 7);
    EXPECT_FLOAT_EQ(reals[0], 200.0f);
    EXPECT_FLOAT_EQ(reals[1], -0.000001f);
    EXPECT_STREQ(name, "NoName_1");
    EXPECT_FALSE(r.Failed());
}

TEST(TextReader, WhatCannotBeStoredIsRefused) {
    // The kind picks the read: d for Int, f for Real, a comma for Comma, w for Word. 2147483648 is
    // one past the largest int; 1e39 fits a double but not a float, and 1e999 fits neither.
    struct Case { const char* text; char kind; } cases[] = {
        {"", 'd'},            {"x12", 'd'},          {"2147483648", 'd'},   {"-2147483649", 'd'},
        {"99999999999999999999", 'd'}, {"-", 'd'},   {"nan", 'f'},          {"inf", 'f'},
        {"1e39", 'f'},        {"1e999", 'f'},        {".", 'f'},            {"abc", 'f'},
        {"12", ','},          {"", 'w'},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh reader, because a failure stays with the reader and would make
        // later cases fail for the wrong reason.
        TextReader r = Reading(c.text);
        int i = 0;
        float f = 0;
        char w[8];
        bool ok = c.kind == 'd' ? r.Int(&i) : c.kind == 'f' ? r.Real(&f) : c.kind == ',' ? r.Comma() : r.Word(w, sizeof w);
        EXPECT_FALSE(ok) << "'" << c.text << "' as " << c.kind;
        EXPECT_TRUE(r.Failed()) << c.text;
    }
    // The largest and smallest ints still fit.
    TextReader r = Reading("2147483647 -2147483648");
    int a = 0, b = 0;
    EXPECT_TRUE(r.Int(&a) && r.Int(&b));
    EXPECT_EQ(a, 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int before the minus is applied.
    EXPECT_EQ(b, -2147483647 - 1);
}

TEST(TextReader, ALongWordIsCutAtItsBufferAndSkippedWhole) {
    const std::string longName(300, 'a');
    TextReader r = Reading(longName + "\n42\n");
    char name[256];
    // With the buffer full of z, strlen can find 255 only if Word itself wrote the closing zero.
    std::memset(name, 'z', sizeof name);
    ASSERT_TRUE(r.Word(name, sizeof name));
    EXPECT_EQ(std::strlen(name), 255u);
    int next = 0;
    ASSERT_TRUE(r.Int(&next));
    // Reading 42 shows that the 45 letters beyond the buffer were passed over and not left for the
    // next read.
    EXPECT_EQ(next, 42);
}

TEST(TextReader, OnceFailedEveryReadFails) {
    TextReader r = Reading("oops 5");
    int v = 0;
    // The first read stops at "oops". The second must fail as well and not move on to the 5, so a
    // caller may check once after several reads.
    EXPECT_FALSE(r.Int(&v));
    EXPECT_FALSE(r.Int(&v));
    EXPECT_EQ(v, 0);
}

TEST(TextReader, AFileIsReadWholeOrRefused) {
    const std::string path = TestTempBase() + ".txt";
    ASSERT_TRUE(WriteFile(path, "7, 8\n"));
    TextReader r;
    ASSERT_TRUE(r.Open(path.c_str()));
    int two[2] = {};
    EXPECT_TRUE(r.Ints(two, 2));
    EXPECT_EQ(two[1], 8);
    EXPECT_FALSE(r.Open(path.c_str(), 3)) << "larger than the limit";
    EXPECT_NE(r.Problem().find("larger"), std::string::npos) << r.Problem();
    EXPECT_FALSE(r.Open((path + ".missing").c_str()));
    EXPECT_NE(r.Problem().find("No such file"), std::string::npos) << r.Problem();
}

// Something put in a world file's place that is not a file is refused at
// once. Were the open to wait for a FIFO's writer, the helper thread becomes
// that writer after a while, so the test fails instead of hanging.
TEST(TextReader, AFifoOrAFolderIsRefusedWithoutWaiting) {
    const std::string fifo = TestTempBase() + ".fifo";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    std::atomic<bool> done{false};
    std::thread writer([&] {
        for (int tries = 0; tries < 50 && !done; ++tries) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (done) return;
        const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) close(fd);
    });
    TextReader r;
    EXPECT_FALSE(r.Open(fifo.c_str()));
    done = true;
    writer.join();
    EXPECT_NE(r.Problem().find("not a regular file"), std::string::npos) << r.Problem();

    EXPECT_FALSE(r.Open(TestFolder().c_str()));
    EXPECT_NE(r.Problem().find("not a regular file"), std::string::npos) << r.Problem();
}
}  // namespace
