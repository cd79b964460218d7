// The stored options row and the live options.
#include "options/OptionsRecord.h"

#include "app/TextProcs.h"
#include "db/RecordSet.h"

namespace rw {

namespace {

int Flag(const db::RecordSet& r, const char* field) {
    return static_cast<int>(r.Number(field));
}

std::int32_t Color(const db::RecordSet& r, const char* field) {
    return static_cast<std::int32_t>(r.Number(field));
}

void SetText(db::RecordSet& r, const char* field, const std::string& text) {
    if (!text.empty()) {
        r.SetField(field, text);
    }
}

} // namespace

void WriteDefaultOptions(db::RecordSet& options) {
    const HtmlOptions d;
    options.AddNew();
    options.SetField("BGColor", d.BGColor);
    options.SetField("FGColor", d.FGColor);
    options.SetField("LKColor", d.LKColor);
    options.SetField("ALColor", d.ALColor);
    options.SetField("VLColor", d.VLColor);
    options.SetField("BTColor", d.BTColor);
    options.SetField("INColor", d.INColor);
    options.SetField("GNColor", d.GNColor);
    for (const char* zero : {"BTFont", "INFont", "GNFont", "InclNotes", "UseBkgnd", "UseBanner",
                             "UseTitle", "UseURLOption"}) {
        options.SetField(zero, 0);
    }
    options.SetField("HomeImageSel", false);
    options.SetField("HomeTextSel", true);
    options.SetField("UseEMailOption", 0);
    options.SetField("EMailImageSel", false);
    options.SetField("EMailTextSel", true);
    options.Update();
    options.MoveToLastModified();
}

void LoadOptions(const db::RecordSet& r, HtmlOptions& o) {
    o.InclNotes = Flag(r, "InclNotes") == 1;
    o.UseTitle = Flag(r, "UseTitle") == 1;
    if (o.UseTitle) {
        o.BannTitle = r.Text("BannTitle");
    }
    o.UseBanner = Flag(r, "UseBanner") == 1;
    if (o.UseBanner) {
        o.BannFile = r.Text("BannFile");
    }
    o.UseBkgnd = Flag(r, "UseBkgnd") == 1;
    if (o.UseBkgnd) {
        o.BkgndFile = r.Text("BkgndFile");
    }
    o.BTFont = Flag(r, "BTFont");
    o.INFont = Flag(r, "INFont");
    o.GNFont = Flag(r, "GNFont");
    o.BGColor = Color(r, "BGColor");
    o.StoredBGColor = o.BGColor;
    o.FGColor = Color(r, "FGColor");
    o.LKColor = Color(r, "LKColor");
    o.ALColor = Color(r, "ALColor");
    o.VLColor = Color(r, "VLColor");
    o.BTColor = Color(r, "BTColor");
    o.INColor = Color(r, "INColor");
    o.GNColor = Color(r, "GNColor");
    o.UseURLOption = Flag(r, "UseURLOption") == 1;
    if (o.UseURLOption) {
        o.HomeURL = r.Text("HomeURL");
    }
    o.HomeImageSel = r.YesNo("HomeImageSel");
    o.HomeTextSel = r.YesNo("HomeTextSel");
    o.HomeImage = r.Text("HomeImage");
    o.HomeText = r.Text("HomeText");
    o.UseEMailOption = Flag(r, "UseEMailOption") == 1;
    if (o.UseEMailOption) {
        o.EMailAddress = r.Text("EMailAddress");
    }
    o.EMailImageSel = r.YesNo("EMailImageSel");
    o.EMailTextSel = r.YesNo("EMailTextSel");
    o.EMailImage = r.Text("EMailImage");
    o.EMailText = r.Text("EMailText");
}

void SaveOptions(const HtmlOptions& o, db::RecordSet& r) {
    r.Edit();
    r.SetField("BGColor", o.BGColor);
    r.SetField("FGColor", o.FGColor);
    r.SetField("LKColor", o.LKColor);
    r.SetField("ALColor", o.ALColor);
    r.SetField("VLColor", o.VLColor);
    r.SetField("BTColor", o.BTColor);
    r.SetField("INColor", o.INColor);
    r.SetField("GNColor", o.GNColor);
    r.SetField("InclNotes", o.InclNotes ? 1 : 0);
    r.SetField("UseBkgnd", o.UseBkgnd ? 1 : 0);
    r.SetField("UseBanner", o.UseBanner ? 1 : 0);
    r.SetField("UseTitle", o.UseTitle ? 1 : 0);
    r.SetField("UseURLOption", o.UseURLOption ? 1 : 0);
    r.SetField("UseEMailOption", o.UseEMailOption ? 1 : 0);
    r.SetField("BTFont", o.BTFont);
    r.SetField("INFont", o.INFont);
    r.SetField("GNFont", o.GNFont);
    r.SetField("HomeImageSel", o.HomeImageSel);
    r.SetField("HomeTextSel", o.HomeTextSel);
    r.SetField("EMailImageSel", o.EMailImageSel);
    r.SetField("EMailTextSel", o.EMailTextSel);
    SetText(r, "BkgndFile", o.BkgndFile);
    SetText(r, "BannFile", o.BannFile);
    SetText(r, "BannTitle", o.BannTitle);
    SetText(r, "HomeImage", o.HomeImage);
    SetText(r, "HomeText", o.HomeText);
    SetText(r, "HomeURL", o.HomeURL);
    SetText(r, "EMailImage", o.EMailImage);
    SetText(r, "EMailText", o.EMailText);
    SetText(r, "EMailAddress", o.EMailAddress);
    r.Update();
}

void LoadStartPerson(db::RecordSet& indiTbl, HtmlOptions& live) {
    indiTbl.SetIndex("Name");
    if (indiTbl.Eof()) {
        live.StartName.clear();
        live.StartRIN = 0;
        return;
    }
    live.StartName = FormatName(indiTbl);
    live.StartRIN = static_cast<std::int32_t>(indiTbl.Number("RIN"));
}

} // namespace rw
