#pragma once

class TQivLabel;

/// Gives a label such as "JIX_Reg:Default=no;ReadKey=Software\X\Version;Result:1=yes" the text for what the user's
/// registry holds. Any other label stays as it is.
void UpdateRegistryLabel(TQivLabel& label);
