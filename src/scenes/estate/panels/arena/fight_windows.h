/*
 * Declares the builders of the duel and tournament windows, which return the panel they create.
 */
#pragma once

namespace lanista {
class DuelPanel;
class TournamentPanel;
}  // namespace lanista

namespace lanista::scenes {

struct Estate;

DuelPanel& AddDuelWindow(const Estate& estate);
TournamentPanel& AddTournamentWindow(const Estate& estate);

}  // namespace lanista::scenes
