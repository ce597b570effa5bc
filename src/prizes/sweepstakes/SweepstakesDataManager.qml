import QtQuick

Item {
    readonly property string dailySweepSprite: "sweepstakes/badge_daily"
    readonly property string giantSweepSprite: "sweepstakes/badge_giant"
    readonly property string flashSweepSprite: "sweepstakes/badge_flash"
    readonly property string weeklySweepSprite: "sweepstakes/badge_weekly"
    readonly property string monthlySweepSprite: "sweepstakes/badge_monthly"
    readonly property string holidayDefaultSprite: "sweepstakes/badge_celebration"
    readonly property string holidayHolidaySprite: "sweepstakes/badge_holiday"
    readonly property string holidayNewYearsSprite: "sweepstakes/badge_new_years"
    readonly property string holidayValentinesSprite: "sweepstakes/badge_valentines"
    readonly property string holidayStPaddysSprite: "sweepstakes/badge_st_paddys"
    readonly property string holidayEasterSprite: "sweepstakes/badge_easter"
    readonly property string specialDefaultSprite: "sweepstakes/badge_special"
    readonly property string specialNewUserSprite: "sweepstakes/badge_new_user"
}
