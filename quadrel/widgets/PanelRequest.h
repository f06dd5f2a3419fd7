#pragma once

#include <QString>
#include <QStringList>

class ConditionList;
class MultiLineField;
class QCheckBox;
class QLineEdit;

// A window a page asks for on one of its keys or a double-click, with the controls that window
// writes into. The page knows its controls; the window shell knows the windows.
struct PanelRequest
{
    enum class Window
    {
        PositionToleranceBatch, // 定位容错 批量 → list
        SplitGroupBatch,        // 断组 批量 → list
        PositionDigitsBatch,    // 定位有码 批量添加 → list, with the position choices
        BankerBatch,            // 胆组 批量 → list
        BankerEdit,             // a row of the 胆组 list → list, row
        Relation,               // 定位关系-高级 (exports to the number fields)
        PairCodes,              // 任意两码高级功能 (exports to the number fields or 临时大底)
        TripleCodes,            // 任意三码高级功能
        Shapes,                 // 形态 点 → list
        MultiSet,               // double-click on 直选垃圾复式 → text, flag
        Hecha,                  // 和差 field → field, box
        Digits,                 // digit pick panel → field
        Sums,                   // sums pick panel → field
    };

    Window window = Window::Digits;
    ConditionList* list = nullptr;
    int row = 0; // BankerEdit: the row, counted from 1
    QLineEdit* field = nullptr;
    QCheckBox* box = nullptr;
    MultiLineField* text = nullptr;
    QString flag;        // MultiSet: "dfs" (定) or "sfs" (杀)
    QStringList choices; // PositionDigitsBatch: the position choices of the page

    static PanelRequest of(Window window)
    {
        PanelRequest request;
        request.window = window;
        return request;
    }
    static PanelRequest intoList(Window window, ConditionList* list, int row = 0)
    {
        PanelRequest request = of(window);
        request.list = list;
        request.row = row;
        return request;
    }
    static PanelRequest intoField(Window window, QLineEdit* field, QCheckBox* box = nullptr)
    {
        PanelRequest request = of(window);
        request.field = field;
        request.box = box;
        return request;
    }
};
