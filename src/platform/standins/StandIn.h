#pragma once

#include "core/Json.h"

#include <deque>
#include <string>

/// The base of a simulated outside service: it keeps a record of its calls, and a test or script can stage it.
class StandIn {
public:
    struct Call {
        std::string service;
        std::string name;
        Json details;
    };

    /// `name` is its key in the pilot's `stage` command, and starts its lines in `events`.
    explicit StandIn(std::string name);
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;
    virtual ~StandIn();

    /// Tells it how to behave next. Throws on an order that it does not know.
    virtual void Stage(const Json& orders);

    /// Null when there is none of that name.
    static StandIn* Named(std::string_view name);
    /// The latest calls to all stand-ins, oldest first.
    static const std::deque<Call>& Calls();

protected:
    /// Members named like a secret or receipt are blanked; blank any others before calling.
    void Record(std::string call, Json details = Json::object()) const;
    /// Records "event {name, parameters}". A purchase event carries its receipt as "data", which is blanked too.
    void RecordEvent(const std::string& name, Json parameters) const;

private:
    std::string m_name;
};
