// The on-device document writer: a downloaded model that runs on WebGPU and writes Markdown. Where the
// web view has no WebGPU (this shell's WebKitGTK among them) or no model is downloaded, the server
// writes; the model library is only loaded once WebGPU is there.
import { cachedLocalModels, hasWebGPU, writeDocumentLocal } from "../../talk/inference";

export interface OnDeviceWriter {
  hasWebGPU(): boolean;
  /** The ids of the models already downloaded to this device. */
  cachedLocalModels(): Promise<string[]>;
  writeDocumentLocal(modelId: string, topic: string, type: string): Promise<string>;
}

export const installedOnDeviceWriter: OnDeviceWriter = {
  hasWebGPU,
  cachedLocalModels,
  writeDocumentLocal: (modelId, topic, type) => writeDocumentLocal(modelId, topic, type),
};

/** The model that should write, or null when the server must. */
export async function localModelFor(writer: OnDeviceWriter | null): Promise<string | null> {
  if (writer === null || !writer.hasWebGPU()) return null;
  const [first] = await writer.cachedLocalModels();
  return first ?? null;
}
