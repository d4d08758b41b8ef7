#include "music/tunes.h"

namespace tavolen {

const std::array<std::string_view, kTuneCount> kTunes = {
    // Greensleeves: tempo 100, lengths set between the notes.
    "T100 O3L8 DG "
    "L2B-O4L4C DL16E-DL8E-L4D L2CO3L4A F.L8GL4A "
    "L2B-L4G GL16AGL8F#L4G L2AL4F# L2DL16DF#L8G "
    "L2B-O4L4C D.L8E-L4D L2CO3L4A FL16GFL8GL4A "
    "B-.L8AL4G F#L16GF#L8EL4F# L2G.L8P "
    "O4L2F. L4FL16GFL8EL4D L2CO3L4A F.L8GL4A "
    "B-.L8AL4G F#L16GF#L8EL4F# L4GL8DO2B-L4G.",

    // Ode to Joy: tempo 200, every note with its own length.
    "T200 O3L4 "
    "E4E4F4G4G4F4E4D4C4C4D4E4E4.D8D2 "
    "E4E4F4G4G4F4E4D4C4C4D4E4D4.C8C4P16 "
    "D4D4E4C4D4E8.F16E4C4D4E8.F16E4D4C4D4O2G4P16 "
    "O3C16D16E4E4F4G4G4F4E4D4C4C4D4E4D4.C8C2",

    // Fur Elise: legato at tempo 150, its sixteenths played as eighths.
    "MBMLL8T150O4"
    "G8F#8G8F#8G8D8F8E-8"
    "C4P8O3E-GO4CD4P8O3GBO4DE-4P8O3GO4GF#"
    "G8F#8G8D8F8E-8"
    "C4P8O3E-GO4CD4P8O3GO4E-D"
    "C4P8DE-FG4.FE-D8C2",
};

}  // namespace tavolen
