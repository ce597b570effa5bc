/*
 * Shows one avatar in the picker and lets the player take it. Binding a model sets the selection
 * mark, the caption and the picture, which is loaded if the model does not hold one yet. A tap
 * assigns a free avatar or the account picture at once, while one priced in chips goes through a
 * confirmation first. Assigning updates the player, the top bar, the settings and the picker's
 * items.
 */
#include "player/avatars/AvatarItem.h"

#include "backend/AWSController.h"
#include "lobby/topbar/TopBarHUD.h"
#include "player/PlayerDataManager.h"
#include "player/avatars/AvatarOverlay.h"
#include "player/settings/SettingsOverlay.h"
#include "shell/assets/SpriteStorage.h"
#include "shell/popups/PromptOverlay.h"
#include "shell/support/Extension.h"

namespace {

// A sprite whose shorter side is below this counts as not loaded: 64 by 8 measures 8 and is
// fetched.
constexpr float smallestPicture = 10;

float ShorterSide(const Sprite& sprite) {
    return std::min(sprite.Size().x, sprite.Size().y);
}

std::string ChipsText(int64_t price) {
    return Extension::ConvertToSymbol(price) + " Chips";
}

} // namespace

// The model comes first, as the steps after it read from it. The placeholder covers the picture of
// the model bound before until the new one is ready.
void AvatarItem::BindData(std::shared_ptr<AvatarModel> model) {
    m_model = std::move(model);
    m_avatarImage.SetSprite(placeholder);
    CheckIfCurrentSelected();
    UpdateTitle();
    ApplyPicture();
}

void AvatarItem::UpdateData() {
    if (m_model) BindData(m_model);
}

// The account picture carries its full address; the others are paths below the storage endpoint.
std::string AvatarItem::Address() const {
    return (IsAccountPicture() ? "" : AWSController::slotsDataStorageEndpoint()) + m_model->AvatarString;
}

// Empty both for other currencies and for a price without a readable whole number, so callers need
// just one test.
std::optional<int64_t> AvatarItem::ChipPrice() const {
    return m_model->Currency == "chips" ? m_model->Price.Whole().Number() : std::nullopt;
}

void AvatarItem::CheckIfCurrentSelected() {
    // The title is put in lower case because AssignCurrentImage stores the current avatar's key
    // that way.
    GetNode().Set("selected", Text::ToLower(m_model->Title) == PlayerDataManager::Instance()->CurrentAvatar());
}

// The account picture is tested first, so its currency does not matter. A chip price that cannot
// be read ends in the blank caption.
void AvatarItem::UpdateTitle() {
    if (IsAccountPicture())
        m_titleText.SetPlainText("You");
    else if (m_model->Currency == "free")
        m_titleText.SetPlainText(m_model->Description);
    else if (m_model->Currency == "usd")
        m_titleText.SetPlainText(m_model->Price.DollarText());
    else if (const std::optional<int64_t> price = ChipPrice())
        m_titleText.SetPlainText(ChipsText(*price));
    else
        m_titleText.SetPlainText("");
}

void AvatarItem::ApplyPicture() {
    if (ShorterSide(m_model->AvatarSprite) >= smallestPicture)
        m_avatarImage.SetSprite(m_model->AvatarSprite);
    else
        StartRoutine(BindPicture());
}

Routine AvatarItem::BindPicture() {
    co_await SpriteStorage::Instance()->GetSpriteRoutine(Address(), [this](const Sprite& sprite) {
        if (sprite) m_avatarImage.SetSprite(m_model->AvatarSprite = sprite);
    });
}

// The chip purchase waits until the picture has loaded, since the confirmation shows it. Other
// currencies do nothing here.
void AvatarItem::OnPurchase() {
    const std::optional<int64_t> price = ChipPrice();
    if (IsAccountPicture() || m_model->Currency == "free")
        AssignCurrentImage();
    else if (price && ShorterSide(m_model->AvatarSprite) > smallestPicture)
        AvatarOverlay::Instance()->ConfirmWindow().ShowConfirmation(m_model->AvatarSprite, ChipsText(*price),
                                                                    Guard(&AvatarItem::BuyThroughChips));
}

void AvatarItem::BuyThroughChips() {
    // The item may show another avatar by the time the player confirms.
    const std::optional<int64_t> chips = ChipPrice();
    // The avatar shown now may not be sold for chips, in which case nothing is taken.
    if (!chips) return;
    const auto price = static_cast<uint64_t>(*chips);
    if (price < PlayerDataManager::Instance()->Coins()) {
        PlayerDataManager::Instance()->MinusCoins(price);
        AssignCurrentImage();
        return;
    }
    // The description fills [PARAM] in the message and is escaped so that its characters are not
    // read as markup. It has to be set before the prompt opens.
    PromptOverlay::Instance()->UpdateMessageParams(RichText::Escape(m_model->Description));
    PromptOverlay::Instance()->Open("Error", "You have insufficient chips. Unable to purchase Avatar {[PARAM]}.");
}

// The player is updated before the screens, because UpdateItems comes last to redraw the marks and
// CheckIfCurrentSelected reads the new current avatar. The "1" records the avatar as taken.
void AvatarItem::AssignCurrentImage() {
    const auto player = PlayerDataManager::Instance();
    const std::string key = Text::ToLower(m_model->Title);
    player->PlayerAvatars()[key] = "1";
    player->SetCurrentAvatar(key);
    player->SetAvatar(Address());

    TopBarHUD::Instance()->UpdateAvatar(Address(), true);
    if (SettingsOverlay::IsShown()) SettingsOverlay::Exist()->UpdateAvatar(Address());
    AvatarOverlay::Instance()->UpdateItems();
}
