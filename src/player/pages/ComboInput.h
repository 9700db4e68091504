#pragma once

class TJixComboBox;
class TTreeSearch;

/// Lets an input field complete what is typed, and search the tree or lead the browser that it has been linked to.
void BindComboBox(TJixComboBox& box, const TTreeSearch& search);
