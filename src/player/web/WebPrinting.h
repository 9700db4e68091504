#pragma once

class TJixWebBrowser;

// The three dialogs around printing the page of a browser. They share its page setup.

void PrintDocument(TJixWebBrowser& browser);
void ShowPrintPreview(TJixWebBrowser& browser);
void ShowPageSetup(TJixWebBrowser& browser);
