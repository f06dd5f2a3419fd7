/*
 * Reads the announcement settings from the user section of the ini file, writes them back and
 * words the menu captions that follow from them. Reading is all or nothing: a switch that is not a
 * number yields no settings, only the error.
 */
#include "broadcast/BroadcastSettings.h"

#include "util/SystemClass.h"

using namespace Qt::StringLiterals;

namespace {

const QString Section = u"user"_s;
const QString StyleKey = u"tsStyle"_s;
const QString SoundKey = u"tsSound"_s;
const QString EffectKey = u"teXiao"_s;

std::optional<double> readNumber(const SystemClass& ini, const QString& key)
{
    bool ok = false;
    const double value = ini.GetIniKey(Section, key).toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return value;
}

QString flag(bool on)
{
    return on ? u"1"_s : u"0"_s;
}

} // namespace

std::optional<BroadcastSettings> BroadcastSettings::read(const SystemClass& ini, ReadError* error)
{
    BroadcastSettings settings;
    // The style is taken unchecked; an unknown one is kept and written back by writeAll().
    settings.m_style = ini.GetIniKey(Section, StyleKey);

    const std::optional<double> sound = readNumber(ini, SoundKey);
    if (!sound) {
        if (error)
            *error = {3, u"类型不匹配：tsSound 不是数字"_s};
        return std::nullopt;
    }
    // Any number but 0 turns the voice on, so 2 means on.
    settings.m_voiceOn = *sound != 0;

    const std::optional<double> effect = readNumber(ini, EffectKey);
    if (!effect) {
        if (error)
            *error = {4, u"类型不匹配：teXiao 不是数字"_s};
        return std::nullopt;
    }
    // Stricter than the voice: only 1 turns the effect on, so 2 means off and is written back as
    // 0.
    settings.m_effectOn = *effect == 1;
    return settings;
}

bool BroadcastSettings::writeVoice(const SystemClass& ini) const
{
    return ini.WriteIniKey(Section, SoundKey, flag(m_voiceOn));
}

bool BroadcastSettings::writeAll(const SystemClass& ini) const
{
    return ini.WriteIniKeys(
        Section, {{StyleKey, m_style}, {SoundKey, flag(m_voiceOn)}, {EffectKey, flag(m_effectOn)}});
}

QString BroadcastSettings::voiceActionText() const
{
    return m_voiceOn ? u"关闭语音"_s : u"开启语音"_s;
}

QString BroadcastSettings::effectActionText() const
{
    return m_effectOn ? u"关闭开奖特效"_s : u"开启开奖特效"_s;
}

QString BroadcastSettings::styleEntryText(const QString& style) const
{
    const QString name = style == NoticeBoardStyle ? u"Lumora公告牌"_s : u"气泡提示"_s;
    // With an unknown style neither entry gets the mark.
    return (m_style == style ? u"●"_s : u" "_s) + name;
}
