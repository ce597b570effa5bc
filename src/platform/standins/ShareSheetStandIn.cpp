/*
 * Records what would be shared, then answers from a staged result or from a sheet with two pretend
 * targets. The app's callback runs after Share has returned in either case.
 */
#include "platform/standins/ShareSheetStandIn.h"

#include "core/Model.h"
#include "engine/world/Application.h"
#include "platform/standins/SimulatedSheet.h"

void ShareSheetStandIn::Share(const Content& content, Callback callback) {
    Record("share", {{"subject", content.subject},
                     {"text", content.text},
                     {"url", content.url},
                     {"title", content.title},
                     {"file", content.picture ? content.fileName : ""}});
    // Builds the callback for one outcome. The target is passed on only for Shared, so a staged
    // "Unknown" reports none despite the "messages" given below.
    const auto answer = [callback](Result result, std::string target) -> Action {
        return [=] { ::Call(callback, result, result == Result::Shared ? target : ""); };
    };
    // The exchange empties m_next, so a staged result answers one share and the next shows the
    // sheet again.
    if (const auto staged = std::exchange(m_next, std::nullopt)) return Application::Post(answer(*staged, "messages"));

    SimulatedSheet::Show(
        {.service = "Share sheet",
         .title = content.title,
         .text = Text::Trim(content.text + "\n" + content.url),
         .choices = {{"Messages", answer(Result::Shared, "messages")}, {"Mail", answer(Result::Shared, "mail")}},
         .onDismiss = answer(Result::NotShared, "")});
}

void ShareSheetStandIn::Stage(const Json& orders) {
    if (!ReadJson(Member(orders, "next"), m_next)) StandIn::Stage(orders);
}
