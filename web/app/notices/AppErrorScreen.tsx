// The screen that replaces the whole page after a render failure. Styled inline so that it shows even
// when the stylesheet failed to load; it has no button, recovery is a reload or a restart.
import type { CSSProperties } from "react";
import { useTranslator } from "../../i18n";

const screen: CSSProperties = {
  minHeight: "100vh",
  background: "#000",
  color: "#fff",
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
  padding: 24,
  boxSizing: "border-box",
};
const column: CSSProperties = {
  width: "100%",
  maxWidth: 480,
  display: "flex",
  flexDirection: "column",
  alignItems: "center",
  gap: 24,
  textAlign: "center",
};
const mark: CSSProperties = {
  width: 48,
  height: 48,
  borderRadius: "50%",
  border: "1px solid #27272a",
  color: "#71717a",
  fontSize: 18,
  display: "flex",
  alignItems: "center",
  justifyContent: "center",
};
const title: CSSProperties = { margin: 0, fontSize: 22, fontWeight: 300, letterSpacing: "-0.02em" };
const description: CSSProperties = { margin: 0, fontSize: 14, color: "#71717a", lineHeight: 1.6 };
const detail: CSSProperties = {
  margin: 0,
  alignSelf: "stretch",
  fontFamily: "monospace",
  fontSize: 11,
  color: "#52525b",
  textAlign: "left",
  wordBreak: "break-all",
  whiteSpace: "pre-wrap",
};

export function AppErrorScreen({ message }: { message: string }) {
  const t = useTranslator("appError");
  return (
    <div style={screen} role="alert">
      <div style={column}>
        <div style={mark} aria-hidden="true">
          !
        </div>
        <h1 style={title}>{t("title")}</h1>
        <p style={description}>{t("description")}</p>
        {message !== "" ? <pre style={detail}>{message}</pre> : null}
      </div>
    </div>
  );
}
