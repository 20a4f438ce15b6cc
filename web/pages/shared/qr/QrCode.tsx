// A QR code drawn as SVG at a given size, black on white inside a white padded box: a scanner needs
// the light quiet zone around the code, which a dark page would otherwise take away.
import QRCode from "qrcode";
import { useLoad } from "../../../load";

export function QrCode({ text, size, label }: { text: string; size: number; label: string }) {
  const { load: svg } = useLoad(
    () => QRCode.toString(text, { type: "svg", errorCorrectionLevel: "L", margin: 0, width: size, color: { dark: "#000000ff", light: "#ffffffff" } }),
    [text, size],
    "drawing a QR code",
  );
  return (
    <div role="img" aria-label={label} data-qr-text={text} className="inline-block rounded-xl bg-white p-3">
      {svg.kind === "ready" ? (
        <div style={{ width: size, height: size }} dangerouslySetInnerHTML={{ __html: svg.value }} />
      ) : (
        <div style={{ width: size, height: size }} />
      )}
    </div>
  );
}
