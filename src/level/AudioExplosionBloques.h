#pragma once

// Sound effect index of the audio manager played when a block breaks.
enum class AudioExplosionBloques {
    audioExplosionCristal = 9,
    audioExplosionMadera = 10,
    audioExplosionRoca = 11,
};
