/*
 * Declares the walks for the table of tours; a new walk needs its line here and a row there to be
 * run.
 */
#pragma once

namespace tour {

class Guide;

// HomeWalks.cpp
void walkHome(Guide& guide);
void walkCans(Guide& guide);
void walkPets(Guide& guide);
void walkShops(Guide& guide);

// PopupWalks.cpp
void walkDialogs(Guide& guide);
void walkPrizes(Guide& guide);
void walkPhone(Guide& guide);

// RunWalks.cpp
void walkLessons(Guide& guide);
void walkRun(Guide& guide);
void walkEndings(Guide& guide);
void walkIntro(Guide& guide);

}  // namespace tour
