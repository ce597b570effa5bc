/*
 * Reports the start, the steps and the end of each tutorial. Five areas have event names of their
 * own, from the main lobby to the sweepstakes; registration adds a placement, and the last group
 * takes the tutorial's name as a parameter. The methods hold no state, so nothing here checks that
 * a start came first, that steps rise or that an end follows. The caller has to make the calls in
 * that order.
 */
#include "services/events/EventManager.h"

#include "services/events/GameEvent.h"

void EventManager::Record_MainLobby_StartTutorial() {
    RecordEvent({"brivanacasino.mainlobby.start_tutorial"});
}

// The step is sent exactly as given, with no range check, so the caller's numbering is what
// appears in the data.
void EventManager::Record_MainLobby_TrackTutorial(int tutorialStep) {
    RecordEvent({"brivanacasino.mainlobby.track_tutorial", {{"tutorialStep", tutorialStep}}});
}

void EventManager::Record_MainLobby_EndTutorial() {
    RecordEvent({"brivanacasino.mainlobby.end_tutorial"});
}

void EventManager::Record_Slots_StartTutorial() {
    RecordEvent({"brivanacasino.slots.start_tutorial"});
}

void EventManager::Record_Slots_TrackTutorial(int tutorialStep) {
    RecordEvent({"brivanacasino.slots.track_tutorial", {{"tutorialStep", tutorialStep}}});
}

void EventManager::Record_Slots_EndTutorial() {
    RecordEvent({"brivanacasino.slots.end_tutorial"});
}

void EventManager::Record_Bingo_StartTutorial() {
    RecordEvent({"brivanacasino.bingo.start_tutorial"});
}

void EventManager::Record_Bingo_TrackTutorial(int tutorialStep) {
    RecordEvent({"brivanacasino.bingo.track_tutorial", {{"tutorialStep", tutorialStep}}});
}

void EventManager::Record_Bingo_EndTutorial() {
    RecordEvent({"brivanacasino.bingo.end_tutorial"});
}

void EventManager::Record_Tournament_StartTutorial() {
    RecordEvent({"brivanacasino.tournament.start_tutorial"});
}

void EventManager::Record_Tournament_TrackTutorial(int tutorialStep) {
    RecordEvent({"brivanacasino.tournament.track_tutorial", {{"tutorialStep", tutorialStep}}});
}

void EventManager::Record_Tournament_EndTutorial() {
    RecordEvent({"brivanacasino.tournament.end_tutorial"});
}

void EventManager::Record_Sweepstakes_StartTutorial() {
    RecordEvent({"brivanacasino.sweepstakes.start_tutorial"});
}

void EventManager::Record_Sweepstakes_TrackTutorial(int tutorialStep) {
    RecordEvent({"brivanacasino.sweepstakes.track_tutorial", {{"tutorialStep", tutorialStep}}});
}

void EventManager::Record_Sweepstakes_EndTutorial() {
    RecordEvent({"brivanacasino.sweepstakes.end_tutorial"});
}

// The placement goes into all three registration events. Pass the same text each time, or the
// start, steps and end cannot be matched to one another.
void EventManager::Record_Register_StartTutorial(const std::string& placement) {
    RecordEvent({"brivanacasino.register.start_tutorial", {{"placement", placement}}});
}

void EventManager::Record_Register_TrackTutorial(const std::string& placement, int tutorialStep) {
    RecordEvent({"brivanacasino.register.track_tutorial", {{"placement", placement}, {"tutorialStep", tutorialStep}}});
}

void EventManager::Record_Register_EndTutorial(const std::string& placement) {
    RecordEvent({"brivanacasino.register.end_tutorial", {{"placement", placement}}});
}

// Here the tutorial is told apart by the "tutorialName" value and not by the event name, so a new
// tutorial needs no new method. A tutorial called "shop" is still sent as
// "brivanacasino.tutorial.start_tutorial".
void EventManager::Record_Tutorial_StartTutorial(const std::string& tutorialName) {
    RecordEvent({"brivanacasino.tutorial.start_tutorial", {{"tutorialName", tutorialName}}});
}

// Name and step together identify the point reached; step 2 of one tutorial is distinct from step
// 2 of another only through the name.
void EventManager::Record_Tutorial_TrackTutorial(const std::string& tutorialName, int tutorialStep) {
    RecordEvent(
        {"brivanacasino.tutorial.track_tutorial", {{"tutorialName", tutorialName}, {"tutorialStep", tutorialStep}}});
}

void EventManager::Record_Tutorial_EndTutorial(const std::string& tutorialName) {
    RecordEvent({"brivanacasino.tutorial.end_tutorial", {{"tutorialName", tutorialName}}});
}
