/*
 * Builds the text for a negative error code from a table and shows it in a modal box.
 * VexelErrorText does the lookup and the formatting into the caller's buffer; VexelError lends it
 * a local buffer and passes the result to the message box.
 */
#include "platform/vexel_error.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
// Each Japanese line has an English one after it, so that the box can be read
// where the desktop has no Japanese font.
const char* const kRequestLine =
    "\n(上記をアプリケーションの作者に正確にお伝えください)"
    "\n(Please pass the message above on, word for word, to the author of the program.)";

struct ErrorText {
    int code;
    const char* message;
    bool request;
};
const ErrorText kErrors[] = {
    {-1, "ﾘｿｰｽが見つかりません\nThe resource was not found.", true},
    {-2, "登録パターンが多すぎます\nToo many patterns are registered.", true},
    {-3, "メモリ不足です\nOut of memory.", false},
    {-4, "ファイルのオープンに失敗しました\nThe file could not be opened.", false},
    {-5, "ROPがCreateRopされていません\nThe raster-operation table was not made by CreateRop.", true},
    {-6, "ハンドルが無効です\nThe handle is invalid.", true},
    {-7, "DARが未知のバージョンです。新しいVexelを入手してください\n"
         "The DAR archive has a version this library does not know: get a newer Vexel.", true},
    {-8, "VexelInitされていないVEXEL構造体が渡されました\nA VEXEL structure that VexelInit never set up was passed.",
     true},
};
}  // namespace

void VexelErrorText(int code, const char* context, char* out, int capacity) {
    if (capacity <= 0) return;
    // Ends the buffer before the code is looked at, so a code of 0 or above leaves an empty string
    // and not old contents.
    out[0] = 0;
    if (code >= 0) return;
    // These stand for a code that is not in the table: the plain word, with the request to tell
    // the author.
    const char* message = "error";
    bool request = true;
    for (const ErrorText& e : kErrors) {
        if (e.code == code) {
            message = e.message;
            request = e.request;
        }
    }
    // snprintf writes at most `capacity` bytes with the closing NUL among them. The request comes
    // last, so it is the first part lost when a long context fills the buffer.
    std::snprintf(out, capacity, "%s: %s%s", context ? context : "", message, request ? kRequestLine : "");
}

void VexelError(int code, const char* context) {
    if (code >= 0) return;
    char text[384];  // longer texts are cut, as the box always did
    VexelErrorText(code, context, text, sizeof text);
    plat::MessageBox(text, "Vexel Error", plat::BoxOk, plat::IconError);
}
