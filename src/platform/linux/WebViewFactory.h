#pragma once

#include "platform/WebView.h"

#include <QtPlugin>

/// What the web module offers the programs. They export no symbols to it, so everything that passes
/// between the two is a virtual call.
class TWebViewFactory {
public:
    virtual std::unique_ptr<TWebView> Create(TWebViewListener& listener, QWidget* parent) = 0;

protected:
    ~TWebViewFactory() = default;
};

#define LUMID_WEB_VIEW_FACTORY_IID "Vantrelo.Lumid.WebViewFactory/1"
Q_DECLARE_INTERFACE(TWebViewFactory, LUMID_WEB_VIEW_FACTORY_IID)
