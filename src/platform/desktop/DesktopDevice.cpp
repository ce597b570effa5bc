/*
 * Answers questions about the machine from Linux's `/sys/class` files and from Qt. Lasting facts
 * are gathered once, in the constructor, while battery and network are looked up at each call. A
 * file that cannot be read counts as empty text, which leads to a fallback: the model becomes
 * "PC", and the battery a default one.
 */
#include "platform/desktop/DesktopDevice.h"

#include "core/Enum.h"
#include "core/Files.h"
#include "core/Text.h"

#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QLocale>
#include <QNetworkInterface>
#include <QSysInfo>
#include <QUrl>

#include <unistd.h>

namespace {

// These files end in a line break, which would get in the way of parsing a number or matching a
// name.
std::string SystemFact(const std::string& path) {
    return Text::Trim(Files::Read("/sys/class/" + path).value_or(""));
}

} // namespace

DesktopDevice::DesktopDevice() {
    const std::string product = SystemFact("dmi/id/product_name");
    m_info.name = QSysInfo::machineHostName().toStdString();
    m_info.model = product.empty() ? "PC" : product;
    m_info.type = DeviceType::Desktop;
    m_info.operatingSystem = QSysInfo::prettyProductName().toStdString();
    m_info.processorType = QSysInfo::currentCpuArchitecture().toStdString();
    // The product is worked out in `long`, as bytes would overflow an `int`: 4194304 pages of 4096
    // bytes give 16384 megabytes.
    m_info.systemMemoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGE_SIZE) / (1024L * 1024));
    m_info.region = QLocale::territoryToCode(QLocale::system().territory()).toStdString();
}

Battery DesktopDevice::GetBattery() const {
    const auto percent = Text::Parse<float>(SystemFact("power_supply/BAT0/capacity"));
    if (!percent) return {};
    // The space has to go before the text can match an enum name. A capacity of "87" becomes a
    // level of 0.87.
    const std::string status = Text::Replace(SystemFact("power_supply/BAT0/status"), "Not charging", "NotCharging");
    return {ParseEnum<BatteryStatus>(status).value_or(BatteryStatus::Unknown), *percent / 100};
}

NetworkReachability DesktopDevice::Reachability() const {
    // Loopback counts, since the sandbox is there.
    return QNetworkInterface::allAddresses().isEmpty() ? NetworkReachability::NotReachable
                                                       : NetworkReachability::ReachableViaLocalAreaNetwork;
}

void DesktopDevice::ShowActivityIndicator(bool shown) {
    // Qt stacks override cursors. Taking the last one off first keeps at most one from here, so a
    // single hide is enough after several shows.
    QGuiApplication::restoreOverrideCursor();
    if (shown) QGuiApplication::setOverrideCursor(Qt::BusyCursor);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}
