#pragma once

#include "core/Model.h"
#include "sandbox/wire/Http.h"

#include <functional>

namespace sandbox {

/// Something staged to go wrong with the next calls to a route.
struct Fault {
    /// Any part of "METHOD address", as `requests` prints it. Empty for every call.
    std::string route;
    /// Any part of the host and port.
    std::string host;
    /// Negative for ever.
    int times = 1;

    /// The connection is lost with no reply.
    bool drop = false;
    /// No reply ever comes.
    bool stall = false;
    /// Seconds until the reply comes.
    double delay = 0;
    /// Only the first half of the body is sent.
    bool truncate = false;
    /// A reply in place of the real one: 200 unless a status is given. A body that is a text is sent as it stands.
    std::optional<int> status;
    Json body;
    std::optional<std::string> bodyBase64;
    /// The real reply, spoilt throughout below its "status": "remove" takes each object's first member away,
    /// "retype" gives it a value of another type, and "reindex" moves every whole number 1000 on.
    std::string mangle;
    /// Members of the real reply, by JSON pointer ("/data/items/0/value"), given these values or taken away; the call
    /// then takes no effect unless `applied`, so that one amount of a real reply can be spoilt with nothing paid.
    Json set = Json::object();
    std::vector<std::string> unset;
    /// The call takes effect although its reply is lost or replaced.
    bool applied = false;

    JSON_FIELDS(route, host, times, drop, stall, delay, truncate, status, body, bodyBase64, mangle, set, unset, applied)

    /// `answer` gives the real reply, and keeps what the call did only if told so.
    HttpReply Spoil(const std::function<HttpReply(bool keep)>& answer) const;
};

class Faults {
public:
    /// One fault or a list of them. An empty list forgets them all.
    void Stage(const Json& order);
    /// Uses up the oldest that fits.
    std::optional<Fault> Take(const std::string& host, const std::string& call);

private:
    std::vector<Fault> m_staged;
};

} // namespace sandbox
