/*
 * Turns a palette refusal into one Chinese sentence for the window. The sentence starts with where
 * the problem is: the text line when there is one, otherwise the JSON path as it stands. A colon
 * follows, then a reason chosen by the kind of problem. JSON syntax problems are handed to
 * JsonReason. It gets the refusal's name as its detail and the refusal's number as its limit.
 */
#include "ui/main/fields/PaletteRefusalText.h"

#include <QStringList>

namespace lumetrix {

namespace {

// `detail` is either the marks the parser expected, one character per mark, or a duplicate
// member's name. `limit` is the already formatted number for the count and depth limits.
QString JsonReason(JsonProblem problem, const QString& detail, const QString& limit)
{
    // ",}" -> “,”或“}”
    QStringList marks;
    // Every character becomes its own quoted mark. This runs for every problem, but only
    // ExpectedMark and EndsBeforeMark use the result. An empty detail leaves `expected` empty.
    for (const QChar mark : detail)
        marks << QStringLiteral("“%1”").arg(mark);
    const QString expected = marks.join(QStringLiteral("或"));
    switch (problem) {
    case JsonProblem::None:
        return {};
    case JsonProblem::TextAfterValue:
        return QStringLiteral("数据结束后还有多余的内容");
    case JsonProblem::ExpectedValue:
        return QStringLiteral("此处应是一个值");
    case JsonProblem::EndsBeforeValue:
        return QStringLiteral("文件意外结束，缺少值");
    case JsonProblem::ExpectedMemberName:
        return QStringLiteral("此处应是成员名");
    case JsonProblem::EndsInsideObject:
        return QStringLiteral("文件在对象中意外结束");
    case JsonProblem::ExpectedMark:
        return QStringLiteral("此处应是%1").arg(expected);
    case JsonProblem::EndsBeforeMark:
        return QStringLiteral("文件意外结束，缺少%1").arg(expected);
    case JsonProblem::TooManyValues:
        return QStringLiteral("值多于%1个").arg(limit);
    case JsonProblem::TooDeep:
        return QStringLiteral("嵌套超过%1层").arg(limit);
    // Here the detail is one member name, so it is quoted whole rather than split into marks.
    case JsonProblem::DuplicateMember:
        return QStringLiteral("成员“%1”出现了两次").arg(detail);
    case JsonProblem::BadUnicodeEscape:
        return QStringLiteral("字符转义应有四位十六进制数字");
    case JsonProblem::HalfCharacter:
        return QStringLiteral("字符转义只有半个字符");
    case JsonProblem::NotUtf8:
        return QStringLiteral("不是UTF-8文本");
    case JsonProblem::EndsInsideString:
        return QStringLiteral("文件在字符串中意外结束");
    case JsonProblem::NewlineInString:
        return QStringLiteral("字符串没有在本行结束");
    case JsonProblem::ControlCharacter:
        return QStringLiteral("字符串中有控制字符");
    case JsonProblem::UnknownEscape:
        return QStringLiteral("字符串中有未知的转义");
    case JsonProblem::NumberWithoutDigits:
        return QStringLiteral("数值缺少数字");
    case JsonProblem::NoDigitsAfterPoint:
        return QStringLiteral("数值的小数点后缺少数字");
    case JsonProblem::NoDigitsInExponent:
        return QStringLiteral("数值的指数缺少数字");
    case JsonProblem::NumberOutOfRange:
        return QStringLiteral("数值超出范围");
    }
    // Reached only for a value that no case names; such a problem gets no reason text.
    return {};
}

// Where the member a problem is about is named, the path ends with it: the reason does not
// repeat it.
QString Reason(const PaletteRefusal& refusal)
{
    using Problem = PaletteProblem;
    // One number serves several problems: the size limit in megabytes, the colour count limit, the
    // reference depth limit, or the JSON limit. It is formatted even when the chosen reason does
    // not use it.
    const QString number = QString::number(refusal.number);
    // The file's own words: an unknown type, a colour space, a reference target, or the JSON
    // detail. They are quoted as they are.
    const QString name = QString::fromStdString(refusal.name);
    switch (refusal.problem) {
    case Problem::Unreadable:
        return QStringLiteral("无法读取");
    case Problem::TooLarge:
        return QStringLiteral("文件大于%1兆字节").arg(number);
    case Problem::NotAPalette:
        return QStringLiteral("既不是GIMP调色板，也不是设计令牌文件");
    case Problem::Json:
        // For JSON problems, the name becomes the detail (expected marks or a member name) and the
        // number becomes the limit.
        return JsonReason(refusal.json, name, number);
    case Problem::NotGimpPalette:
        return QStringLiteral("不是GIMP调色板（开头不是“GIMP Palette”）");
    case Problem::NulByte:
        return QStringLiteral("含有空字节，不是文本文件");
    case Problem::NotUtf8:
        return QStringLiteral("不是UTF-8文本");
    case Problem::ExpectedColor:
        return QStringLiteral("应是颜色：红、绿、蓝三个0到255的整数");
    case Problem::ValueAbove255:
        return QStringLiteral("颜色值大于255");
    case Problem::TooManyColors:
        return QStringLiteral("颜色多于%1种").arg(number);
    case Problem::EmptyFile:
        return QStringLiteral("文件是空的");
    case Problem::NoColors:
        return QStringLiteral("调色板中没有颜色");
    case Problem::RootNotObject:
        return QStringLiteral("设计令牌文件的最外层应是对象");
    case Problem::NoColorTokens:
        return QStringLiteral("文件中没有颜色令牌");
    case Problem::NotText:
        return QStringLiteral("应是文本");
    case Problem::NotObject:
        return QStringLiteral("应是对象");
    case Problem::DeprecatedKind:
        return QStringLiteral("应是布尔值或文本");
    case Problem::Nameless:
        return QStringLiteral("组或令牌没有名称");
    case Problem::UnknownType:
        return QStringLiteral("未知的类型“%1”").arg(name);
    case Problem::UnknownGroupMember:
        return QStringLiteral("组中未知的成员");
    case Problem::ReservedCharacter:
        return QStringLiteral("名称中不能有“{”“}”或“.”");
    case Problem::NodeNotObject:
        return QStringLiteral("组或令牌应是对象");
    case Problem::TokenWithoutValue:
        return QStringLiteral("令牌应是带值的对象");
    case Problem::UnknownTokenMember:
        return QStringLiteral("令牌中未知的成员");
    case Problem::TokenHoldsChildren:
        return QStringLiteral("令牌中不能再有组或令牌");
    case Problem::Untyped:
        return QStringLiteral("令牌没有类型，外层的组也没有");
    case Problem::ReferenceToNothing:
        // The reference is shown in braces, the way a token file writes a reference.
        return QStringLiteral("引用{%1}没有指向任何令牌").arg(name);
    case Problem::ReferenceToNonColor:
        return QStringLiteral("引用{%1}指向的不是颜色令牌").arg(name);
    case Problem::ReferencesTooDeep:
        return QStringLiteral("引用嵌套超过%1层（可能是循环引用）").arg(number);
    case Problem::NotUnit:
        return QStringLiteral("应是0到1之间的数");
    case Problem::ColorNotObject:
        return QStringLiteral("颜色值应是带色彩空间和分量的对象");
    case Problem::UnknownColorMember:
        return QStringLiteral("颜色值中未知的成员");
    case Problem::NoColorSpace:
        return QStringLiteral("颜色值缺少色彩空间");
    case Problem::UnknownColorSpace:
        return QStringLiteral("未知的色彩空间“%1”").arg(name);
    case Problem::NotThreeComponents:
        return QStringLiteral("颜色值应有三个分量");
    case Problem::BadHex:
        return QStringLiteral("应是“#”加六位十六进制数字的文本");
    }
    // A problem value that no case names gives an empty reason. The caller then shows only the
    // place, followed by a colon.
    return {};
}

} // namespace

QString PaletteRefusalText(const PaletteRefusal& refusal)
{
    const QString where = refusal.line > 0 ? QStringLiteral("第%1行").arg(refusal.line)
                                           : QString::fromStdString(refusal.path);
    // With no line and an empty path, only the reason is returned, with no leading colon. With a
    // path, the result is the path, a full-width colon, then the reason.
    return where.isEmpty() ? Reason(refusal) : where + QStringLiteral("：") + Reason(refusal);
}

} // namespace lumetrix
