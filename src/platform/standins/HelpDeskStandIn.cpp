/*
 * Shows a simulated sheet wherever the help desk would open its own screen, and records what was
 * asked for. Help pages are recorded as they open, but a ticket only once the player sends it.
 */
#include "platform/standins/HelpDeskStandIn.h"

#include "platform/standins/SimulatedSheet.h"

namespace {

// The one choice has no callback and the sheet no onDismiss, which makes it a notice that the back
// key can close.
void ShowPage(const std::string& title, const std::string& text) {
    SimulatedSheet::Show(
        {.service = "Help desk", .title = title, .text = text, .picture = "profile/help", .choices = {{"DONE"}}});
}

} // namespace

void HelpDeskStandIn::OpenHelpCenter() {
    Record("helpCenter");
    ShowPage("Help centre", "Announcements and answers to common questions would be listed here.");
}

void HelpDeskStandIn::OpenArticle(int64_t articleId) {
    Record("article", {{"id", articleId}});
    ShowPage("Article " + std::to_string(articleId), "The article would be shown here.");
}

void HelpDeskStandIn::OpenTicketForm(const std::string& tags, const Fields& hiddenFields) {
    Json ticket{{"tags", tags}};
    // JSON keys are strings, so the numeric ids are converted. Without hidden fields the ticket
    // has no "fields" key.
    for (const auto& [id, value] : hiddenFields)
        ticket["fields"][std::to_string(id)] = value;
    // The empty onDismiss still counts as a callback, and so gives the form a close button that
    // records nothing.
    SimulatedSheet::Show({.service = "Help desk",
                          .title = "Contact us",
                          .text = "A ticket tells support about your device and account.",
                          .picture = "profile/mail",
                          .choices = {{"SEND TICKET", [this, ticket] { Record("ticket", ticket); }}},
                          .onDismiss = [] {}});
}
