/*
 * Builds the text for a negative error code from a table and shows it in a message box; codes of 0
 * and up mean no error and show nothing.
 */
#include "gfx/vexel_error.h"

#include <cstdio>

#include "platform/platform.h"

namespace {
const char* const kRequestLine = "\n(上記をアプリケーションの作者に正確にお伝えください)";

struct ErrorText {
    int code;
    const char* message;
    // Whether kRequestLine is added below the message.
    bool request;
};
const ErrorText kErrors[] = {
    {-1, "ﾘｿｰｽが見つかりません", true},
    {-2, "登録パターンが多すぎます", true},
    {-3, "メモリ不足です", false},
    {-4, "ファイルのオープンに失敗しました", false},
    {-5, "ROPがCreateRopされていません", true},
    {-6, "ハンドルが無効です", true},
    {-7, "DARが未知のバージョンです。新しいVexelを入手してください", true},
    {-8, "VexelInitされていないVEXEL構造体が渡されました", true},
};
}  // namespace

void VexelErrorText(int code, const char* context, char* out, int capacity) {
    if (capacity <= 0) return;
    out[0] = 0;
    if (code >= 0) return;
    // A negative code that is not in the table, such as -9, keeps these two: "error" with the
    // request line.
    const char* message = "error";
    bool request = true;
    for (const ErrorText& e : kErrors) {
        if (e.code == code) {
            message = e.message;
            request = e.request;
        }
    }
    std::snprintf(out, capacity, "%s: %s%s", context ? context : "", message, request ? kRequestLine : "");
}

void VexelError(int code, const char* context) {
    if (code >= 0) return;
    char text[384];  // longer texts are cut, as the box always did
    VexelErrorText(code, context, text, sizeof text);
    plat::MessageBox(text, "Vexel Error", plat::BoxOk, plat::IconError);
}
