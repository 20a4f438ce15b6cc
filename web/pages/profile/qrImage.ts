// The share dialog's QR image of the referral link: from the QR service when its address is set,
// else drawn here the same way (240 by 240, white on black).
import QRCode from "qrcode";

const size = 240;

function serviceAddress(): string {
  const configured: unknown = import.meta.env.VITE_QUVO_QR_SERVICE;
  return typeof configured === "string" ? configured.trim() : "";
}

export function qrServiceUrl(service: string, link: string): string {
  const separator = service.includes("?") ? "&" : "?";
  return `${service}${separator}size=${size}x${size}&color=ffffff&bgcolor=000000&data=${encodeURIComponent(link)}`;
}

export async function qrImageSource(link: string, service: string = serviceAddress()): Promise<string> {
  if (service !== "") return qrServiceUrl(service, link);
  return QRCode.toDataURL(link, { width: size, margin: 1, color: { dark: "#ffffffff", light: "#000000ff" } });
}
