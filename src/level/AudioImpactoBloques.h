#pragma once

// Sound effect index of the audio manager played on a hard impact against a block.
enum class AudioImpactoBloques {
    audioImpactoCristal = 5,  // glass
    audioImpactoMadera = 6,   // wood
    audioImpactoRoca = 7,     // rock
};
