// The main window as the user sees it, in both language sets: a month with kept days, the
// seeings view and the days to keep, and the day details of a kept day with the times of a
// place. Every text of the grid's cells is drawn inside its cell in one size; every text of
// the two tables either fits its cell or title or carries its whole text as a tool tip; the
// kind column of the seeings view and the Hebrew date of the days to keep are never cut. The window
// is saved as PNGs into screenshots/ of the test's build folder, for a look.
#include <QDir>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QStyle>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <set>

#include "calendar/hdate.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "paint/month_paint.h"
#include "place/place.h"
#include "ui/window/day_details.h"
#include "ui/window/draw_grid.h"
#include "ui/window/list_view.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

// A text as a painter drew it: its run, the font it was shaped in, and its box on the device.
struct DrawnText {
    QString text;
    QFont font;
    QRectF box;
};

// A paint engine that keeps the texts drawn through it and draws nothing.
class TextRecordingEngine : public QPaintEngine {
  public:
    TextRecordingEngine() : QPaintEngine(QPaintEngine::AllFeatures) {}
    std::vector<DrawnText> texts;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState& changed) override {
        if (changed.state() & QPaintEngine::DirtyTransform) {
            transform_ = changed.transform();
        }
    }
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QRectF box(at.x(), at.y() - item.ascent(), item.width(),
                         item.ascent() + item.descent());
        texts.push_back({item.text(), item.font(), transform_.mapRect(box)});
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {
    }
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawLines(const QLineF*, int) override {}
    Type type() const override { return QPaintEngine::User; }

  private:
    QTransform transform_;
};

// A device of the screen's resolution whose painting is recorded.
class TextRecorder : public QPaintDevice {
  public:
    explicit TextRecorder(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    const std::vector<DrawnText>& Texts() const { return engine_.texts; }

  protected:
    int metric(PaintDeviceMetric metric) const override {
        const QScreen* screen = QGuiApplication::primaryScreen();
        switch (metric) {
            case PdmWidth:
                return size_.width();
            case PdmHeight:
                return size_.height();
            case PdmWidthMM:
                return qRound(size_.width() * 25.4 / screen->physicalDotsPerInchX());
            case PdmHeightMM:
                return qRound(size_.height() * 25.4 / screen->physicalDotsPerInchY());
            case PdmDpiX:
            case PdmPhysicalDpiX:
                return qRound(screen->logicalDotsPerInchX());
            case PdmDpiY:
            case PdmPhysicalDpiY:
                return qRound(screen->logicalDotsPerInchY());
            case PdmDepth:
                return 32;
            case PdmNumColors:
                return INT_MAX;
            case PdmDevicePixelRatio:
                return 1;
            case PdmDevicePixelRatioScaled:
                return qRound(QPaintDevice::devicePixelRatioFScale());
        }
        return 0;
    }

  private:
    QSize size_;
    mutable TextRecordingEngine engine_;
};

int32_t DayOf(int32_t year, int32_t month, int32_t day) {
    return static_cast<int32_t>(HDate(year, month, day).DayNumber);
}

void AddSeeing(ListDays& seeings, int32_t day, int32_t onah, int32_t kind) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, day, onah, 5);
    seeing->SeeingKind = kind;
    AddSorted(seeings, seeing);
}

QString ScreenshotFolder() {
    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/screenshots");
    QDir().mkpath(folder);
    return folder;
}

// The pixels a cell of a report table keeps clear beside its text: the item delegate keeps the
// focus frame's margin and a pixel on each side of the cell's rectangle.
int TextMargins(const QTableWidget* table) {
    return 2 * (table->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, table) + 1);
}

int TextRoom(const QTableWidget* table, int cellWidth) {
    return cellWidth - TextMargins(table);
}

// The texts of table that do not fit where they are shown and carry no tool tip with their
// whole text, each as "row/column: text" ("title/column" for a column title). Hidden columns,
// and columns from firstUnchecked on, are left out.
QStringList CutWithoutTip(const QTableWidget* table, int firstUnchecked) {
    QStringList cut;
    const QHeaderView* header = table->horizontalHeader();
    const int headerMargin = table->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    for (int column = 0; column < std::min(firstUnchecked, table->columnCount()); ++column) {
        if (table->isColumnHidden(column)) {
            continue;
        }
        const QTableWidgetItem* title = table->horizontalHeaderItem(column);
        if (title != nullptr &&
            header->fontMetrics().horizontalAdvance(title->text()) + 2 * headerMargin >
                header->sectionSize(column) &&
            title->toolTip() != title->text()) {
            cut << QStringLiteral("title/%1: %2").arg(column).arg(title->text());
        }
        for (int row = 0; row < table->rowCount(); ++row) {
            const QTableWidgetItem* item = table->item(row, column);
            if (item == nullptr) {
                continue;
            }
            const QFont font = item->data(Qt::FontRole).isValid()
                                   ? item->font().resolve(table->font())
                                   : table->font();
            const int width = QFontMetrics(font).horizontalAdvance(item->text());
            // A cut text's tip starts with the whole text; a note may follow it.
            if (width > TextRoom(table, table->visualItemRect(item).width()) &&
                item->toolTip().split(QStringLiteral("\n\n")).constFirst() != item->text()) {
                cut << QStringLiteral("%1/%2: %3").arg(row).arg(column).arg(item->text());
            }
        }
    }
    return cut;
}

// Whether some text of column of table is wider than the room its cell gives it.
bool AnyCut(const QTableWidget* table, int column) {
    for (int row = 0; row < table->rowCount(); ++row) {
        const QTableWidgetItem* item = table->item(row, column);
        if (item == nullptr) {
            continue;
        }
        const QFont font = item->data(Qt::FontRole).isValid() ? item->font().resolve(table->font())
                                                              : table->font();
        const QRect cell = table->visualRect(table->model()->index(row, column));
        if (QFontMetrics(font).horizontalAdvance(item->text()) > TextRoom(table, cell.width())) {
            return true;
        }
    }
    return false;
}

}  // namespace

class WindowTextsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void cleanup() {
        QVERIFY(place::StorePlace(std::nullopt));
        RemoveLanguage();
    }

    void everyTextFitsItsCellOrCarriesItsWholeText_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("the English set") << QString::fromLatin1(kEnglishValue);
        QTest::newRow("the Hebrew set") << QString::fromLatin1(kHebrewValue);
    }
    void everyTextFitsItsCellOrCarriesItsWholeText() {
        QFETCH(QString, language);
        ProgramFolderForTest folder;
        InstallLanguage(language);
        QVERIFY(
            place::StorePlace(place::PlaceOfCity(*place::FindCity(QStringLiteral("Jerusalem")))));
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        window->show();  // laid out at its size of a first start
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));

        // Four seeings 28 days apart fix a veset; with a birth and a seeing not for the
        // reckoning, every kind of seeing and several kinds of days to keep are listed.
        const int32_t first = DayOf(5786, 8, 1);
        ListDays& seeings = window->Reckoning.SeeingList;
        for (int k = 0; k < 4; ++k) {
            AddSeeing(seeings, first + 28 * k, 0, KindRegular);
        }
        AddSeeing(seeings, first + 28 * 3 + 10, 1, KindNotForCalculation);
        AddSeeing(seeings, first - 120, 0, KindBirth);
        AddSeeing(seeings, first - 61, 1, KindRegular);
        Recompute(window->Reckoning);
        const int32_t kept = first + 28 * 4;
        window->GoToDay(kept);

        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        auto* list = Child<QTableWidget>(window.get(), "ListSee");
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        QVERIFY(details->rowCount() >= 2);
        QVERIFY(!details->isColumnHidden(DetailsTimes));

        const QString tag = language == QString::fromLatin1(kHebrewValue)
                                ? QStringLiteral("hebrew")
                                : QStringLiteral("english");
        const QString shots = ScreenshotFolder();
        for (const bool daysToKeep : {false, true}) {
            if (daysToKeep) {
                window->ShowNeedSaveNest1Click();
            } else {
                window->ReplaceView();
            }
            QVERIFY(list->rowCount() > 0);
            const QString name = shots + QStringLiteral("/window-%1-%2.png")
                                             .arg(tag, daysToKeep ? QStringLiteral("days-to-keep")
                                                                  : QStringLiteral("seeings"));
            QVERIFY(window->grab().save(name));
            qInfo("screenshot: %s", qPrintable(name));

            // The list view: the civil date and the onah always whole, the Hebrew date with its
            // year whole in the days to keep, the kind whole in the seeings view; anything else
            // cut carries its tip.
            const QStringList cut = CutWithoutTip(list, ColCount);
            QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
            QVERIFY2(!AnyCut(list, ColDate) && !AnyCut(list, ColOna), qPrintable(tag));
            QVERIFY2(!daysToKeep || !AnyCut(list, ColHebrewDate), qPrintable(tag));
            // The kind gives way after them only: while one is cut, the weekday and the
            // distance are down to the few letters each keeps.
            if (AnyCut(list, ColKind)) {
                const int fewLetters =
                    QFontMetrics(list->font()).horizontalAdvance(QStringLiteral("www")) +
                    TextMargins(list) + 1;
                for (int column : {ColDay, ColDistance}) {
                    QVERIFY2(list->columnWidth(column) <= fewLetters,
                             qPrintable(QString::number(column)));
                }
            }
            QVERIFY2(daysToKeep || !AnyCut(list, ColKind), qPrintable(tag));
            int widths = 0;
            for (int column = 0; column < ColCount; ++column) {
                widths += list->columnWidth(column);
            }
            QVERIFY2(widths <= list->viewport()->width(), qPrintable(QString::number(widths)));
        }

        // The day details: kind, onah, status, distance and times fit or carry their tip; the
        // reason wraps and always carries its whole text.
        const QStringList cut = CutWithoutTip(details, DetailsReason);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
        for (int row = 0; row < details->rowCount(); ++row) {
            const QTableWidgetItem* reason = details->item(row, DetailsReason);
            QVERIFY(reason != nullptr && !reason->text().isEmpty());
            QCOMPARE(reason->toolTip(), reason->text());
        }

        // The grid: every text drawn inside its own cell, all in one size.
        TextRecorder recorder(grid->size());
        grid->render(&recorder);
        std::set<int> sizes;
        int drawn = 0;
        for (const DrawnText& text : recorder.Texts()) {
            if (text.text.trimmed().isEmpty()) {
                continue;
            }
            ++drawn;
            sizes.insert(text.font.pixelSize());
            int column = 0;
            int row = 0;
            QVERIFY2(grid->CellAt(text.box.center().toPoint(), column, row), qPrintable(text.text));
            const QRectF cell = grid->CellRect(column, row);
            QVERIFY2(cell.contains(text.box),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4 wide in the cell at %5,%6")
                                    .arg(text.text)
                                    .arg(text.box.x())
                                    .arg(text.box.y())
                                    .arg(text.box.width())
                                    .arg(cell.x())
                                    .arg(cell.y())));
        }
        // The weekday names, and the Hebrew and the civil date of each of the 35 days.
        QVERIFY2(drawn >= 7 + 2 * 35, qPrintable(QString::number(drawn)));
        QCOMPARE(sizes.size(), size_t{1});
        QVERIFY(*sizes.begin() >= 8);
    }
};

QTEST_MAIN(WindowTextsTest)
#include "tst_window_texts.moc"
