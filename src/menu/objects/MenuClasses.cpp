#include "menu/objects/MenuClasses.h"

#include "menu/controls/JixTree.h"
#include "menu/controls/QivTabSheet.h"
#include "menu/objects/JixButton.h"
#include "menu/objects/JixComboBox.h"
#include "menu/objects/JixImage.h"
#include "menu/objects/JixLabel.h"
#include "menu/objects/JixMemo.h"
#include "menu/objects/JixPageControl.h"
#include "menu/objects/JixPanel.h"
#include "menu/objects/JixScrollBox.h"
#include "menu/objects/JixWebBrowserStub.h"
#include "toolkit/components/ClassRegistry.h"

void RegisterMenuClasses() {
    RegisterControlClass<TJixLabel>();
    RegisterControlClass<TJixPanel>();
    RegisterControlClass<TJixPanel>("TPanel");
    RegisterControlClass<TJixButton>();
    RegisterControlClass<TJixImage>();
    RegisterControlClass<TJixMemo>();
    RegisterControlClass<TJixTree>();
    RegisterControlClass<TJixScrollBox>();
    RegisterControlClass<TQivImage>();
    RegisterControlClass<TJixPageControl>();
    RegisterControlClass<TQivTabSheet>();
    RegisterControlClass<TJixWebBrowserStub>();
    RegisterControlClass<TJixComboBox>();
}
