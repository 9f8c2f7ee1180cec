#pragma once
// Builds the start-up panel over the menu: the loading cover with its help text, the language
// chooser, the privacy window over their dark background, and the continue button; wires them
// to LSP.
namespace quillmere {

class Node;
class LSP;
class MenuLogicScript;
class UISoundsPlay;
class SCRSoundFX;

// The New Year decoration: a garland of lights along the top edge and a light snowfall, in front
// of whatever it is made under. It never takes a press.
Node& BuildNGDecoration(Node& parent);

LSP& BuildStartupPanel(Node& uiRoot, MenuLogicScript* menu, UISoundsPlay* uiSounds, SCRSoundFX* soundFX);

}  // namespace quillmere
