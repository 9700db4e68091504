#pragma once

#include "foundation/tables/TypedObjectList.h"
#include "toolkit/xml/XmlNode.h"

// In a project a list is one child element for each item, named by a prefix and a number that readers ignore.

template <typename E>
void SaveItemsToXML(const TTypedObjectList<E>& list, TXmlNode node, std::string_view prefix) {
    for (int i = 0; i < list.Count(); ++i)
        list.GetItem(i)->SaveToXML(node.Add(prefix, i));
}

template <typename E>
void LoadItemsFromXML(TTypedObjectList<E>& list, TXmlNode node, std::string_view prefix) {
    list.Clear();
    for (const TXmlNode element : node.Children(prefix))
        list.GetItem(list.Add(std::make_unique<E>()))->LoadFromXML(element);
}
