#pragma once

#include <QString>
#include <QVariant>

#include <functional>
#include <optional>

/// What the operating system says about itself, in Windows' own numbers.
struct TSystemFacts {
    /// The name of a system other than Windows, which fills in nothing else but the architecture.
    QString OtherSystemName;

    bool VersionKnown = true;
    /// The service pack numbers, the product type and the suite mask are known.
    bool Extended = true;
    bool IsNT = true;
    quint8 Major = 0;
    quint8 Minor = 0;
    quint32 Build = 0;
    QString ServicePack;
    quint8 ServicePackMajor = 0;
    quint8 ServicePackMinor = 0;
    /// 1 workstation, 2 domain controller, 3 server.
    quint8 ProductType = 1;
    quint16 SuiteMask = 0;
    /// 0 x86, 2 Alpha, 6 Itanium, 9 x64.
    int Architecture = 0;
    /// The edition's number, from Vista on.
    std::optional<quint32> ProductInfo;

    bool MediaCenter = false;
    bool TabletPC = false;
    bool Starter = false;
    bool ServerR2 = false;

    /// The machine's part of the registry. A missing value is an invalid variant.
    std::function<QVariant(const QString& key, const QString& name)> MachineValue = [](auto&&...) {
        return QVariant();
    };
    std::function<bool(const QString& key)> MachineKeyExists = [](auto&&...) { return false; };
};

TSystemFacts QuerySystemFacts();
