// Helpers for the window tests: a shown table window whose table panel can be set to a size.
#pragma once

#include "ui/TCard.h"
#include "ui/TForm1.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

template <typename T = QWidget> T* Child(QWidget& parent, const char* name) {
    T* child = parent.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

inline QWidget* TablePanel(TForm1& form) {
    return Child<QFrame>(form, "Panel3");
}

// Resizes the window so that the table panel gets the given size and waits until it has.
inline void ResizeTable(TForm1& form, QSize table) {
    QWidget* panel = TablePanel(form);
    for (int attempt = 0; attempt < 20 && panel->size() != table; ++attempt) {
        form.resize(form.size() + (table - panel->size()));
        QCoreApplication::processEvents();
    }
}

class ShownForm : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }
    TCard* card(int number) { return form->card(number); }

    std::unique_ptr<TForm1> form;
};
