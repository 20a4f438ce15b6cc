// QR codes: one drawn for another device to read, and the camera scanner that reads one.
export { QrCode } from "./QrCode";
export { QrScanner } from "./QrScanner";
