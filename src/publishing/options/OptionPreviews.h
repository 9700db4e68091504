#pragma once

class TOptionInputs;

// These show what the player would with the options as they stand in the dialog.

void PreviewIntro(const TOptionInputs& in);
void PreviewInstallMessage(const TOptionInputs& in);
