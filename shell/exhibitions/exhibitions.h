#pragma once

// What the exhibition selection publishes to the login: the selection window,
// modal; true when an exhibition was chosen and opened.
bool chooseExhibition();
