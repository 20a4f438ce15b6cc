// A QR code drawn as SVG at a given size, black on white inside a white padded box: a scanner needs
// the light quiet zone around the code, which a dark page would otherwise take away.
import QRCode from "qrcode";
import { useEffect, useState } from "react";
import { bestEffort } from "../../logging";

export function QrCode({ text, size, label }: { text: string; size: number; label: string }) {
  const [svg, setSvg] = useState<string | null>(null);
  useEffect(() => {
    let current = true;
    bestEffort(
      QRCode.toString(text, { type: "svg", errorCorrectionLevel: "L", margin: 0, width: size, color: { dark: "#000000ff", light: "#ffffffff" } }).then(
        (drawn) => {
          if (current) setSvg(drawn);
        },
      ),
      "drawing a QR code",
    );
    return () => {
      current = false;
    };
  }, [text, size]);
  return (
    <div role="img" aria-label={label} data-qr-text={text} className="inline-block rounded-xl bg-white p-3">
      {svg === null ? (
        <div style={{ width: size, height: size }} />
      ) : (
        <div style={{ width: size, height: size }} dangerouslySetInnerHTML={{ __html: svg }} />
      )}
    </div>
  );
}
