// uiautomationcore.dll for the sessions under Wine, whose own UI Automation
// cannot act as a client: loaded into the program in place of Windows' UI
// Automation core, it says that clients are listening, so that Qt raises its
// events, and writes every event that the program's providers raise as one
// line of JSON into the file that HEAT_UIA_LOG names, together with what a
// screen reader asks of the element first: its name, control type, value and
// description. A screen reader's first request, WM_GETOBJECT for the
// window's root (get_object sends it), is written as the "root" event. This
// shows what Qt hands to UI Automation, not what a screen reader says.
#include <ole2.h>
#include <uiautomationcore.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "rtl/WindowsText.h"

// Not in MinGW-w64's headers, or not in a form that C++ takes (its
// uiautomationcoreapi.h names a parameter "new").
MIDL_INTERFACE("c7935180-6fb3-4201-b174-7df73adbf64a")
IValueProvider : public IUnknown {
    virtual HRESULT STDMETHODCALLTYPE SetValue(LPCWSTR value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_Value(BSTR * value) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_IsReadOnly(BOOL * readOnly) = 0;
};
__CRT_UUID_DECL(IValueProvider, 0xc7935180, 0x6fb3, 0x4201, 0xb1, 0x74, 0x7d, 0xf7, 0x3a, 0xdb,
                0xf6, 0x4a)

extern "C" {
BOOL WINAPI UiaClientsAreListening();
HRESULT WINAPI UiaHostProviderFromHwnd(HWND window, IRawElementProviderSimple** element);
HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id);
HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element,
                                                      PROPERTYID id, VARIANT old, VARIANT value);
HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind,
                                         int processing, BSTR displayString, BSTR activityId);
LRESULT WINAPI UiaReturnRawElementProvider(HWND window, WPARAM wParam, LPARAM lParam,
                                           IRawElementProviderSimple* element);
}

namespace {

constexpr LPARAM kRootObjectId = -25;  // UiaRootObjectId
constexpr PATTERNID kValuePattern = 10002;
constexpr PROPERTYID kControlType = 30003;
constexpr PROPERTYID kName = 30005;
constexpr PROPERTYID kFullDescription = 30159;

struct Named {
    int id;
    const char* name;
};

// The identifiers that Qt uses, by their names in UI Automation's headers.
constexpr Named kEvents[] = {
    {20005, "AutomationFocusChanged"},    {20012, "SelectionItem_ElementSelected"},
    {20014, "Text_TextSelectionChanged"}, {20015, "Text_TextChanged"},
    {20016, "Window_WindowOpened"},       {20017, "Window_WindowClosed"},
};
constexpr Named kProperties[] = {
    {kName, "Name"},
    {30045, "ValueValue"},
    {30047, "RangeValueValue"},
    {30086, "ToggleToggleState"},
};
constexpr Named kControlTypes[] = {
    {50000, "Button"}, {50002, "CheckBox"}, {50003, "ComboBox"}, {50004, "Edit"},
    {50006, "Image"},  {50007, "ListItem"}, {50008, "List"},     {50020, "Text"},
    {50025, "Custom"}, {50026, "Group"},    {50032, "Window"},   {50033, "Pane"},
};
constexpr Named kNotificationKinds[] = {
    {0, "ItemAdded"},     {1, "ItemRemoved"}, {2, "ActionCompleted"},
    {3, "ActionAborted"}, {4, "Other"},
};
constexpr Named kNotificationProcessing[] = {
    {0, "ImportantAll"}, {1, "ImportantMostRecent"},   {2, "All"},
    {3, "MostRecent"},   {4, "CurrentThenMostRecent"},
};

template <std::size_t N>
std::string NameOf(const Named (&table)[N], int id) {
    for (const Named& named : table) {
        if (named.id == id) return named.name;
    }
    return std::to_string(id);
}

// One JSON object, its fields in the order written.
class Line {
  public:
    Line& Text(const char* key, std::string_view value) {
        Key(key);
        line_ += '"';
        for (const char c : value) {
            const auto byte = static_cast<unsigned char>(c);
            if (c == '"' || c == '\\') {
                line_ += '\\';
                line_ += c;
            } else if (byte < 0x20) {
                char escaped[8];
                std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
                line_ += escaped;
            } else {
                line_ += c;
            }
        }
        line_ += '"';
        return *this;
    }
    Line& Number(const char* key, double value) {
        Key(key);
        char number[32];
        std::snprintf(number, sizeof number, "%.17g", value);
        line_ += number;
        return *this;
    }
    // Appended to the log, which is flushed at once: the session reads it as
    // the program runs.
    void Write() const {
        static FILE* log = [] {
            const wchar_t* path = _wgetenv(L"HEAT_UIA_LOG");
            return path ? _wfopen(path, L"ab") : nullptr;
        }();
        if (!log) return;
        std::fprintf(log, "{%s}\n", line_.c_str());
        std::fflush(log);
    }

  private:
    void Key(const char* key) {
        if (!line_.empty()) line_ += ',';
        line_ += '"';
        line_ += key;
        line_ += "\":";
    }

    std::string line_;
};

std::string Utf8(BSTR text) { return text ? rtl::Utf8(std::wstring_view(text)) : std::string(); }

// A property's value as the log gives it: a text, a number or a truth.
void Put(Line& line, const char* key, const VARIANT& value) {
    switch (value.vt) {
        case VT_BSTR:
            line.Text(key, Utf8(value.bstrVal));
            break;
        case VT_I4:
            line.Number(key, value.lVal);
            break;
        case VT_R8:
            line.Number(key, value.dblVal);
            break;
        case VT_BOOL:
            line.Text(key, value.boolVal ? "true" : "false");
            break;
        default:
            break;
    }
}

std::string TextProperty(IRawElementProviderSimple* element, PROPERTYID id) {
    VARIANT value;
    VariantInit(&value);
    std::string text;
    if (SUCCEEDED(element->GetPropertyValue(id, &value)) && value.vt == VT_BSTR) {
        text = Utf8(value.bstrVal);
    }
    VariantClear(&value);
    return text;
}

// What a screen reader asks of an element that an event comes from.
void Describe(Line& line, IRawElementProviderSimple* element) {
    if (!element) return;
    line.Text("name", TextProperty(element, kName));
    VARIANT type;
    VariantInit(&type);
    if (SUCCEEDED(element->GetPropertyValue(kControlType, &type)) && type.vt == VT_I4) {
        line.Text("type", NameOf(kControlTypes, type.lVal));
    }
    VariantClear(&type);
    IUnknown* pattern = nullptr;
    if (SUCCEEDED(element->GetPatternProvider(kValuePattern, &pattern)) && pattern) {
        IValueProvider* value = nullptr;
        if (SUCCEEDED(pattern->QueryInterface(__uuidof(IValueProvider),
                                              reinterpret_cast<void**>(&value)))) {
            BSTR text = nullptr;
            if (SUCCEEDED(value->get_Value(&text))) line.Text("value", Utf8(text));
            SysFreeString(text);
            value->Release();
        }
        pattern->Release();
    }
    line.Text("description", TextProperty(element, kFullDescription));
}

}  // namespace

extern "C" {

BOOL WINAPI UiaClientsAreListening() { return TRUE; }

LRESULT WINAPI UiaReturnRawElementProvider(HWND, WPARAM, LPARAM lParam,
                                           IRawElementProviderSimple* element) {
    if (lParam == kRootObjectId && element) {
        Line line;
        line.Text("event", "root");
        Describe(line, element);
        line.Write();
    }
    return 0;
}

HRESULT WINAPI UiaHostProviderFromHwnd(HWND, IRawElementProviderSimple** element) {
    if (!element) return E_INVALIDARG;
    *element = nullptr;
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationEvent(IRawElementProviderSimple* element, EVENTID id) {
    Line line;
    line.Text("event", NameOf(kEvents, id));
    Describe(line, element);
    line.Write();
    return S_OK;
}

HRESULT WINAPI UiaRaiseAutomationPropertyChangedEvent(IRawElementProviderSimple* element,
                                                      PROPERTYID id, VARIANT, VARIANT value) {
    Line line;
    line.Text("event", "PropertyChanged").Text("property", NameOf(kProperties, id));
    Put(line, "new", value);
    Describe(line, element);
    line.Write();
    return S_OK;
}

HRESULT WINAPI UiaRaiseNotificationEvent(IRawElementProviderSimple* element, int kind,
                                         int processing, BSTR displayString, BSTR activityId) {
    Line line;
    line.Text("event", "Notification")
        .Text("kind", NameOf(kNotificationKinds, kind))
        .Text("processing", NameOf(kNotificationProcessing, processing))
        .Text("text", Utf8(displayString))
        .Text("activity", Utf8(activityId));
    Describe(line, element);
    line.Write();
    return S_OK;
}

}  // extern "C"
