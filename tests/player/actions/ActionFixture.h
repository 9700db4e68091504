#pragma once

#include "../RunningMenu.h"
#include "menu/objects/JixButton.h"
#include "support/FakePrograms.h"

/// A running menu with a button "Knopf" that can be given any action.
class ActionFixture : public RunningMenu {
protected:
    ActionFixture() { Objects = "object JixO_Knopf: TJixButton Left = 10 Top = 20 Height = 30 end\n"; }

    TJixButton& ButtonWith(TJixCommand command, const QStringList& params = {}) const {
        TJixInfo info{.JixCommand = command};
        for (int i = 0; i < params.size(); ++i)
            info.Param(i + 1) = params[i];
        auto& button = Object<TJixButton>("Knopf");
        button.SetJixInfo(info);
        return button;
    }

    void Do(TJixCommand command, const QStringList& params = {}) const { ButtonWith(command, params).Click(); }

    /// The arguments of the call of that number, counted from 1, once it has arrived.
    QStringList Call(const QString& program, int number = 1) const {
        EXPECT_TRUE(Eventually([&] { return Programs.Calls(program).size() >= number; }));
        return Programs.Calls(program).value(number - 1);
    }

    /// Puts a program onto the medium.
    void AddProgram(const QString& name, const QByteArray& commands = {}) const {
        QFile::link(Programs.Add(name, commands), *this / name);
    }

    bool MusicPlays() const { return Window->Executor().IsMusicPlaying(); }

    TFakePrograms Programs;
    TScriptedMessages Messages;
};
