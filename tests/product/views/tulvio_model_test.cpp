#include "tulvio_model.h"
#include "app/app_providers.h"
#include "di/heic_converter_provider.h"
#include "memory_settings.h"
#include "support/qstring_printer.h"
#include "support/scripted_converter.h"
#include "tulvio_app_spec.h"

#include <gtest/gtest.h>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace tulvio;
using logic_testing::ScriptedConverter;

namespace {

class TulvioModelTest : public ::testing::Test {
protected:
    TulvioModelTest()
        : scope({olvane::appSpecProvider.overrideWithValue(tulvioAppSpec()),
                 olvane::settingsServiceProvider.overrideWithValue(
                     std::make_shared<testing_support::MemorySettings>()),
                 heicConverterProvider.overrideWithValue(converter)}),
          model(scope) {
        converter->finishAtOnce = false;
    }

    std::shared_ptr<ScriptedConverter> converter = std::make_shared<ScriptedConverter>();
    olvane::state::Scope scope;
    TulvioModel model;
};

}  // namespace

TEST_F(TulvioModelTest, TheFileListIsToldOnlyWhenTheListChanges) {
    QSignalSpy filesChanged(&model, &TulvioModel::filesChanged);
    QSignalSpy stateChanged(&model, &TulvioModel::stateChanged);

    model.addFiles({"/photos/a.heic", QUrl::fromLocalFile("/photos/b.heic")});
    EXPECT_EQ(model.files(), (QStringList{"/photos/a.heic", "/photos/b.heic"}));
    EXPECT_EQ(filesChanged.count(), 1);

    // A running job reports progress and outcomes many times; the list stays as it is.
    model.convertAll();
    ASSERT_EQ(converter->calls.size(), 1u);
    converter->calls[0].onProgress({"/photos/a.heic", 100, 75, {}}, 1, 2);
    converter->calls[0].onProgress({"/photos/b.heic", 100, 75, {}}, 2, 2);
    converter->succeed(0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.busy(); }));
    EXPECT_GE(stateChanged.count(), 4);
    EXPECT_EQ(filesChanged.count(), 1);

    model.removeFile("/photos/a.heic");
    EXPECT_EQ(filesChanged.count(), 2);
}

TEST_F(TulvioModelTest, ResultRowsReadTheOutcomeOfTheirPath) {
    model.addFiles({"/photos/a.heic", "/photos/b.heic"});
    model.convertAll();
    converter->finish(
        0, {{"/photos/a.heic", 2000000, 1500000, {}}, {"/photos/b.heic", 0, 0, kErrorMissing}});
    ASSERT_TRUE(QTest::qWaitFor([&] { return !model.busy(); }));

    const struct {
        QString path, status, subtitle;
    } rows[] = {
        {"/photos/a.heic", "converted", "1.9 MB → 1.4 MB · saved 25%"},
        {"/photos/b.heic", "failed", "Could not convert"},
        {"/photos/A.heic", "pending", ""},  // the exact path only
    };
    for (const auto& row : rows) {
        const QVariantMap shown = model.resultRow(row.path);
        EXPECT_EQ(shown.value("status").toString(), row.status) << qPrintable(row.path);
        EXPECT_EQ(shown.value("subtitle").toString(), row.subtitle) << qPrintable(row.path);
    }
    EXPECT_TRUE(model.hasConverted());
    EXPECT_EQ(model.totalText(), "Total saved: 25%");
}
