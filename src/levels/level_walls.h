// The walls of a level on the field, and the exit gate.
#pragma once

namespace tavolen {

struct Game;

// Reads the level file of the game's directory into the LevelTable; stops
// the program with error 2 when it is missing and 106 for a bad number.
void LoadLevelTable(Game& game);

// Writes the level's walls into the field and draws them, one filled
// rectangle per triple of entries. Levels past the tenth take the walls of
// the first ten again in turn (level 11 those of level 1, and so on), so
// the game goes on with known fields. Cells off the grid are skipped.
void DrawLevelWalls(Game& game, int level);

// Writes the gate's wall cells and the exit cell again and toggles the
// gate's blocks on the screen, so the open gate blinks.
void BlinkExitGate(Game& game);

}  // namespace tavolen
