/*
 * Builds the JavaScript texts that the preview runs in the page. The load script adds the
 * program's style element and leaves helpers on window: lumetrixStyle, lumetrixVision and
 * lumetrixOwn. The update and vision scripts rely on those helpers, so they succeed only on a page
 * that the load script prepared. Every text reaches a script through JsString, never spliced in
 * raw.
 */
#include "PageScripts.h"

#include "LivePage.h"

namespace lumetrix::PageScripts {

namespace {

// The names the scripts leave in the application's world; the page's own world has other
// globals and cannot reach these.
// Under a vision the body scrolls instead of the view, so that the scrollbar, drawn outside
// the document otherwise, is seen through the filter too; its padding stands for its margin.
const QString kVisionCss = QStringLiteral(
    "html{filter:url(#lumetrix-vision)!important;overflow:hidden!important;"
    "height:100%!important}"
    "body{overflow:auto!important;height:100%!important;box-sizing:border-box!important;"
    "margin:0!important;padding:8px!important}");

// lumetrixStyle: the program's style element; lumetrixVision(values): sets the filter, or
// switches it off (its elements stay for the next time); lumetrixOwn(node): whether the node
// is one the program added.
const QString kHelpers =
    QStringLiteral(
        "var d=document,root=d.documentElement;"
        "window.lumetrixOwn=function(n){return n===window.lumetrixStyle||"
        "n===window.lumetrixVisionStyle||n===window.lumetrixVisionSvg;};"
        "window.lumetrixVision=function(v){"
        "var svg=window.lumetrixVisionSvg,st=window.lumetrixVisionStyle;"
        "var b=d.body,y=window.scrollY+(b?b.scrollTop:0),x=window.scrollX+(b?b.scrollLeft:0);"
        "if(!v){if(st&&st.textContent){st.textContent=\"\";window.scrollTo(x,y);}return true;}"
        "if(!svg){var NS=\"http://www.w3.org/2000/svg\";"
        "svg=d.createElementNS(NS,\"svg\");svg.setAttribute(\"aria-hidden\",\"true\");"
        "svg.setAttribute(\"style\",\"position:absolute;width:0;height:0;overflow:hidden\");"
        "var f=d.createElementNS(NS,\"filter\");f.setAttribute(\"id\",\"lumetrix-vision\");"
        "f.setAttribute(\"color-interpolation-filters\",\"linearRGB\");"
        "f.appendChild(d.createElementNS(NS,\"feColorMatrix\"));"
        "f.firstChild.setAttribute(\"type\",\"matrix\");svg.appendChild(f);root.appendChild(svg);"
        "st=d.createElement(\"style\");(d.head||root).appendChild(st);"
        "window.lumetrixVisionSvg=svg;window.lumetrixVisionStyle=st;}"
        "svg.firstChild.firstChild.setAttribute(\"values\",v);"
        "if(!st.textContent){st.textContent=") +
    JsString(kVisionCss) +
    QStringLiteral(";"
                   "if(b){b.scrollTop=y;b.scrollLeft=x;}}return true;};");

} // namespace

QString JsString(const QString& text)
{
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        const ushort code = c.unicode();
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            literal += QLatin1Char('\\');
            literal += c;
        } else if (code < 0x20 || c == QLatin1Char('<') || c == QLatin1Char('>') || code >= 0x7F)
            literal += QStringLiteral("\\u%1").arg(code, 4, 16, QLatin1Char('0'));
        else
            literal += c;
    }
    return literal + QLatin1Char('"');
}

// Two zero columns, for alpha and offset, are appended to each row of the vision's matrix, and a
// last row passes alpha through unchanged. A 3 x 3 matrix thus yields 3 × 5 + 5 = 20 values. The
// 'g' format with nine significant digits keeps the coefficients close to the double values.
QString FilterValues(ColorVision::Vision vision)
{
    // The empty result is falsy in lumetrixVision, which then empties its style text and leaves
    // its SVG elements in place.
    if (vision == ColorVision::Vision::Normal)
        return {};
    const ColorVision::Matrix& m = ColorVision::MatrixOf(vision);
    QStringList values;
    for (const auto& row : m) {
        for (const double v : row)
            values << QString::number(v, 'g', 9);
        values << QStringLiteral("0") << QStringLiteral("0");
    }
    values << QStringLiteral("0 0 0 1 0");
    return values.join(QLatin1Char(' '));
}

// The function wrapper keeps d, root and s out of the page's globals. Without a documentElement
// nothing is added. The vision is applied after the program's sheet is in place.
QString LoadScript(const QString& css, ColorVision::Vision vision)
{
    return QStringLiteral("(function(){") + kHelpers +
           QStringLiteral("if(!root)return;var s=d.createElement(\"style\");s.textContent=") +
           JsString(css) +
           QStringLiteral(";(d.head||root).appendChild(s);window.lumetrixStyle=s;"
                          "window.lumetrixVision(") +
           JsString(FilterValues(vision)) + QStringLiteral(");})();");
}

// Each index i of Styles() matches s[i] because both lists are in document order and the script
// drops the program's own elements through lumetrixOwn. An index past the shown build's count is
// always sent. The script bails out with false before any change if the address differs, the
// document is still loading, or the style count differs. The two body colours are set every time,
// changed or not.
QString UpdateScript(const QUrl& file, const LivePage& shown, const LivePage& page,
                     const QString* css)
{
    // Only what changed travels: a keystroke changes one rule or one colour.
    QStringList changes;
    for (std::size_t i = 0; i < page.Styles().size(); ++i) {
        if (i >= shown.Styles().size() || page.Styles()[i] != shown.Styles()[i])
            changes << QStringLiteral("s[%1].textContent=").arg(i) +
                           JsString(QString::fromStdString(page.Styles()[i])) + QLatin1Char(';');
    }
    if (css)
        changes << QStringLiteral("o.textContent=") + JsString(*css) + QLatin1Char(';');
    return QStringLiteral("(function(){var d=document,o=window.lumetrixStyle;"
                          "if(!o||!d.body||d.readyState===\"loading\"||location.href!==") +
           JsString(file.toString(QUrl::FullyEncoded)) +
           QStringLiteral(")return false;var s=Array.prototype.filter.call("
                          "d.querySelectorAll(\"style\"),"
                          "function(e){return !window.lumetrixOwn(e);});if(s.length!==%1)"
                          "return false;")
               .arg(page.Styles().size()) +
           changes.join(QString()) + QStringLiteral("d.body.setAttribute(\"text\",") +
           JsString(QString::fromStdString(page.Fore())) +
           QStringLiteral(");d.body.setAttribute(\"bgcolor\",") +
           JsString(QString::fromStdString(page.Back())) + QStringLiteral(");return true;})()");
}

// The !! test answers false when lumetrixVision is missing, so a page loaded without LoadScript
// reports failure instead of throwing.
QString VisionScript(ColorVision::Vision vision)
{
    return QStringLiteral("(function(){return !!window.lumetrixVision&&window.lumetrixVision(") +
           JsString(FilterValues(vision)) + QStringLiteral(");})()");
}

} // namespace lumetrix::PageScripts
