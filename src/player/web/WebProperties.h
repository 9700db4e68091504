#pragma once

class TJixWebBrowser;

/// Shows title, address, kind and date of the browser's page; for a file also its folder and size.
void ShowDocumentProperties(TJixWebBrowser& browser);
