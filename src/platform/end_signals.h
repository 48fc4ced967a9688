// For the backends: the end request is delivered as one message.
#pragma once

namespace plat {
// True once for each request to end: the backend then delivers MsgEndSession.
bool TakeEndRequest();
}  // namespace plat
