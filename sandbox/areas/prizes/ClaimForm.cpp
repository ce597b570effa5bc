#include "core/Encoding.h"
#include "core/Format.h"
#include "sandbox/Area.h"
#include "sandbox/areas/prizes/CashPrizes.h"

// The web page on which cash is claimed. Its amounts come from the ledger, never from its address, and it asks for no
// personal details since nobody is paid.

namespace sandbox {
namespace {

// Stays out of Format, as the braces of its style rules would clash with the placeholders. Page
// puts it in front of the finished body.
constexpr auto head = R"(<!doctype html>
<html lang="en">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Your cash prize</title>
<link rel="icon" href=data:,>
<style>
  body { margin: 0; height: 100vh; display: grid; grid-template-rows: 1fr 15vh 1fr; gap: 4vh; justify-items: center;
         background: radial-gradient(circle at 50% 30%, #5a22b4, #14062e); color: #fff; text-align: center;
         font: bold 3.8vh system-ui, sans-serif; }
  header { align-self: end; }
  h1 { margin: 0 0 3vh; font-size: 11vh; color: #ffd23f; }
  p { margin: 0 4vw; padding: 2vh 4vh; border: 0.4vh solid #f58a1f; border-radius: 2vh; background: #14062e99; }
  form { display: contents; }
  button, a { border: 0; border-radius: 3vh; color: #fff; font: inherit; text-decoration: none; cursor: pointer; }
  button { padding: 0 14vh; font-size: 6vh; background: linear-gradient(#4fdc55, #1f9a2c); }
  a { display: inline-block; margin: 1.5vh; padding: 2.6vh 4vh; background: linear-gradient(#2a9df4, #1a66c0); }
  button:hover, a:hover { filter: brightness(1.15); }
</style>
)";

// The placeholders are, in order, the dollars, the escaped prize id, the button's text and the
// coins on offer, and must match the arguments in ShowForm. The relative formaction keeps the path
// and replaces the query, so the id travels with the post.
constexpr auto form = R"(<header>
  <h1>Claim your ${0:N0}</h1>
  <p>This is the sandbox: no money moves. Your claim is only marked as pending.</p>
</header>
<form method="post"><button formaction="?prizeid={1}">{2}</button></form>
<nav>
  <a href="form://action?status=coinconversion">Take {3:N0} coins</a>
  <a href="form://action?status=vipconversion">Take VIP time</a>
  <a href="form://action?status=cancelled">Cancel</a>
</nav>)";

// Leaves the page at once, and replace() keeps it out of the browser's history.
constexpr auto received = R"(<script>location.replace("form://action?status=complete")</script>)";

constexpr auto unavailable = R"(<header>
  <h1>Nothing to claim</h1>
  <p>This prize is unknown, or has been claimed already.</p>
</header>
<nav><a href="form://action?status=cancelled">Go back</a></nav>)";

HttpReply Page(const std::string& body) {
    return {200, "text/html; charset=utf-8", head + body};
}

/// The address is not signed: whoever knows a prize's random id may claim it for its owner.
CashPrize* FindPrize(Request& request) {
    // The result points into the owning player's records and is to be used before prizes are added
    // there. An unknown id gives null.
    for (Player* player : request.world.Players())
        if (CashPrize* prize = player->State<CashPrizes>().Find(request.Value("prizeid"))) return prize;
    return nullptr;
}

HttpReply ShowForm(Request& request) {
    const CashPrize* prize = FindPrize(request);
    // An unknown prize and one that is no longer open get the same page.
    if (!prize || !prize->IsOpen()) return Page(unavailable);
    // The reclaim value changes the button's wording and nothing else.
    return Page(Format(form, prize->cur1, Encoding::EscapeUrl(prize->prizeId),
                       request.Value("reclaim") == "true" ? "Submit again" : "Submit claim",
                       prize->conversionInfo.cur3));
}

HttpReply Submit(Request& request) {
    CashPrize* prize = FindPrize(request);
    // Other states are left alone, so a repeated submission does not move claimedDate.
    if (prize && prize->IsOpen()) {
        prize->recordStatus = "CASH_CLAIM_REQUESTED";
        prize->claimedDate = request.world.NowMilliseconds();
        // The message told why the prize needed attention, which no longer applies once the claim
        // is submitted again.
        prize->messageText.clear();
    }
    // Tests the state rather than whether this call changed it, so sending the form twice still
    // ends in success, while a converted prize shows as unavailable.
    return Page(prize && prize->recordStatus == "CASH_CLAIM_REQUESTED" ? received : unavailable);
}

} // namespace

SANDBOX_AREA(ClaimForm) {
    area.Public("GET", "claim/", ShowForm);
    area.Public("POST", "claim/", Submit);
}

} // namespace sandbox
