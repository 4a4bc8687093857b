#include "platform/Clock.h"
#include "platform/DynamicLibrary.h"
#include "platform/Services.h"
#include "platform/TestServices.h"
#include "platform/UnexpectedServiceCall.h"

#include <gtest/gtest.h>

TEST(Messages, DisplayTextAndButtonSets)
{
    EXPECT_EQ(MessageDisplayText("a\rb\r\rc\r\nd"), "a\nb\n\nc\nd");
    EXPECT_EQ(DefaultMessageCaption(MessageKind::Confirmation), "Confirm");
    EXPECT_TRUE(ButtonsOffer(MessageButtons::YesNoCancel, MessageAnswer::Cancel));
    EXPECT_FALSE(ButtonsOffer(MessageButtons::YesNo, MessageAnswer::Cancel));
    EXPECT_FALSE(ButtonsOffer(MessageButtons::Ok, MessageAnswer::Yes));
    EXPECT_EQ(EscapeAnswer(MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(EscapeAnswer(MessageButtons::OkCancel), MessageAnswer::Cancel);
    EXPECT_EQ(EscapeAnswer(MessageButtons::Ok), MessageAnswer::Ok);
    EXPECT_FALSE(ButtonsOffer(MessageButtons::YesCancel, MessageAnswer::No));
    EXPECT_EQ(EscapeAnswer(MessageButtons::YesCancel), MessageAnswer::Cancel);
}

TEST(ScriptedMessages, RecordsBoxesAndAnswersPromptsFromTheScript)
{
    ScriptedMessages messages;
    messages.Information("Saved.");
    messages.Answer(MessageAnswer::No);
    messages.Answer(MessageAnswer::Cancel);
    EXPECT_EQ(messages.Confirm("Save changes?", MessageButtons::YesNo), MessageAnswer::No);
    EXPECT_EQ(messages.Confirm("Save changes?", MessageButtons::YesNoCancel, "Kalno"), MessageAnswer::Cancel);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>{"Saved.", "Save changes?", "Save changes?"}));
    EXPECT_EQ(messages.Messages()[2].caption, "Kalno");
    EXPECT_EQ(messages.Messages()[0].kind, MessageKind::Information);
    EXPECT_EQ(messages.PendingAnswers(), 0u);
}

TEST(ScriptedMessages, UnexpectedPromptsFail)
{
    ScriptedMessages messages;
    EXPECT_THROW(messages.Confirm("Overwrite?"), UnexpectedServiceCall);
    // An answer that the buttons do not offer is no answer to this prompt either.
    messages.Answer(MessageAnswer::Cancel);
    EXPECT_THROW(messages.Confirm("Delete?", MessageButtons::YesNo), UnexpectedServiceCall);
    EXPECT_EQ(messages.Unexpected(), (std::vector<std::string>{"Overwrite?", "Delete?"}));
    EXPECT_TRUE(messages.Messages().empty());
}

TEST(ScriptedFileDialogs, AnswersInOrderAndByKind)
{
    ScriptedFileDialogs dialogs;
    dialogs.AnswerOpen(FileDialogChoice{"/data/pile.kn9d", 2});
    dialogs.AnswerSaveAs(std::nullopt);
    dialogs.AnswerFolder("/data");
    FileDialogOptions options;
    options.caption = "Open";
    options.filters = ParseFileFilters("Kalno 10 (*.kn10d)|*.kn10d|Kalno 9|*.kn9d;*.KN9D");
    EXPECT_EQ(dialogs.OpenFile(options), (FileDialogChoice{"/data/pile.kn9d", 2}));
    EXPECT_EQ(dialogs.SaveFileAs(options), std::nullopt);
    EXPECT_EQ(dialogs.ChooseFolder("Folder", "/"), std::filesystem::path("/data"));
    EXPECT_THROW(dialogs.OpenFile(options), UnexpectedServiceCall);
    ASSERT_EQ(dialogs.Dialogs().size(), 4u);
    EXPECT_EQ(dialogs.Dialogs()[0].options.filters[1], (FileFilter{"Kalno 9", "*.kn9d;*.KN9D"}));
    dialogs.AnswerSaveAs(FileDialogChoice{"/x", 1});
    EXPECT_THROW(dialogs.OpenFile(options), UnexpectedServiceCall);
}

TEST(FileFilters, ParseIgnoresAnUnpairedTail)
{
    EXPECT_EQ(ParseFileFilters(""), std::vector<FileFilter>{});
    EXPECT_EQ(ParseFileFilters("Text|*.txt|Odd"), (std::vector<FileFilter>{{"Text", "*.txt"}}));
}

TEST(FileFilters, TheDefaultExtensionIsThatOfTheChosenFilter)
{
    FileDialogOptions options;
    options.filters = ParseFileFilters("Kalno 9|*.kn9d;*.KN9D|Spaced| *.a *.b|Any|*|All|*.*|Backups|*.kn?d|Odd|x.txt");
    options.defaultExtension = "kn10d";
    const std::pair<int, std::string> cases[] = {{1, "kn9d"}, {2, "a"},      {3, "kn10d"}, {4, "kn10d"},
                                                 {5, "kn10d"}, {6, "kn10d"}, {0, "kn10d"}, {7, "kn10d"}};
    for (const auto& [index, extension] : cases)
        EXPECT_EQ(DefaultExtensionFor(options, index), extension) << index;
}

TEST(FileFilters, TheSavedTypeIsTheNamesWhereOfferedElseTheChosenOne)
{
    FileDialogOptions options;
    options.filters = ParseFileFilters("Bitmap|*.bmp|PNG|*.png|SVG|*.svg");
    options.defaultExtension = "bmp";
    const struct {
        const char* name;
        int chosen;
        const char* type;
    } cases[] = {{"x.v2", 3, "svg"},  {"name.dat", 2, "png"}, {"plot", 2, "png"}, {"a.b.c", 1, "bmp"},
                 {"p.svg", 2, "svg"}, {"P.PNG", 1, "png"},    {"d.", 3, "svg"},   {"x.v2", 0, "bmp"}};
    for (const auto& c : cases)
        EXPECT_EQ(SavedTypeOf(options, FileDialogChoice{c.name, c.chosen}), c.type) << c.name << " " << c.chosen;
}

TEST(Settings, TypedValuesOverStrings)
{
    MemorySettings settings;
    const std::string key = "SOFTWARE\\Tolvan\\Kalno\\2018.10.04";
    EXPECT_FALSE(settings.ValueExists(key, "UserName"));
    EXPECT_EQ(settings.ReadString(key, "UserName", "none"), "none");
    settings.WriteString(key, "UserName", "A. Engineer");
    settings.WriteInteger(key, "Units", -2);
    settings.WriteBool(key, "ShowUpdate", true);
    settings.WriteString(key, "Broken", "12x");
    EXPECT_EQ(settings.ReadString(key, "UserName"), "A. Engineer");
    EXPECT_EQ(settings.ReadInteger(key, "Units"), -2);
    EXPECT_TRUE(settings.ReadBool(key, "ShowUpdate"));
    EXPECT_EQ(settings.ReadInteger(key, "Broken", 7), 7);
    EXPECT_TRUE(settings.ReadBool(key, "Broken", true));
    settings.DeleteValue(key, "UserName");
    EXPECT_FALSE(settings.ValueExists(key, "UserName"));
}

TEST(Shell, RecordsCallsAndRefusesUnsafeAddresses)
{
    for (const char* ok : {"http://example.org/a", "https://example.org", "mailto:help@example.org", "HTTPS://x"})
        EXPECT_TRUE(IsOpenableAddress(ok)) << ok;
    for (const char* bad : {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/x", "https://", "http://a b", ""})
        EXPECT_FALSE(IsOpenableAddress(bad)) << bad;
    RecordingShell shell;
    EXPECT_TRUE(shell.StartProgram("/usr/bin/editor", {"/data/my pile; rm -rf.kn10o"}));
    EXPECT_FALSE(shell.OpenAddress("file:///etc/passwd"));
    shell.SetResult(false);
    EXPECT_FALSE(shell.OpenDocument("/data/manual.pdf"));
    ASSERT_EQ(shell.Calls().size(), 3u);
    EXPECT_EQ(shell.Calls()[0].arguments, (std::vector<std::string>{"/data/my pile; rm -rf.kn10o"}));
    EXPECT_EQ(shell.Calls()[2].kind, RecordedShellCall::Kind::Document);
}

TEST(Services, TestServicesInstallAndRestore)
{
    EXPECT_THROW(Services::Messages(), std::logic_error);
    EXPECT_THROW(Services::Settings(), std::logic_error);
    DynamicLibraryService* systemLoader = &Services::DynamicLibraries();
    {
        TestServices test;
        EXPECT_EQ(&Services::Messages(), &test.messages);
        EXPECT_EQ(&Services::FileDialogs(), &test.fileDialogs);
        EXPECT_EQ(&Services::Settings(), &test.settings);
        EXPECT_EQ(&Services::Shell(), &test.shell);
        EXPECT_EQ(&Services::Clock(), &test.clock);
        EXPECT_EQ(&Services::DynamicLibraries(), systemLoader);
        test.UseFakeLibraries();
        EXPECT_EQ(&Services::DynamicLibraries(), &test.libraries);
        auto start = Services::Clock().Now();
        test.clock.Advance(std::chrono::seconds(3));
        EXPECT_EQ(Services::Clock().Now() - start, std::chrono::seconds(3));
    }
    EXPECT_THROW(Services::Messages(), std::logic_error);
    EXPECT_EQ(&Services::DynamicLibraries(), systemLoader);
}

TEST(SystemDynamicLibraries, LoadsOnlyByAbsolutePath)
{
    SystemDynamicLibraries loader;
    std::filesystem::path library(KALNO_TEST_LIBRARY);
    LibraryHandle handle = loader.Load(library);
    ASSERT_NE(handle, nullptr);
    auto add = reinterpret_cast<int (*)(int, int)>(loader.Find(handle, "KalnoTestAdd"));
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add(40, 2), 42);
    EXPECT_EQ(loader.Find(handle, "NoSuchFunction"), nullptr);
    loader.Free(handle);
    EXPECT_EQ(loader.Load(library.filename()), nullptr);
    EXPECT_EQ(loader.Load("/no/such/library.so"), nullptr);
    EXPECT_EQ(loader.Find(nullptr, "KalnoTestAdd"), nullptr);
}
