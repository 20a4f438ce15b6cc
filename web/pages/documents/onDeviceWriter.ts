// The on-device document writer: a downloaded model that runs on WebGPU and writes Markdown.
//
// This shell's web view (WebKitGTK) has no WebGPU, so no writer is installed here and the server
// writes every document; a build whose web view can run the model installs one in its place.

export interface OnDeviceWriter {
  hasWebGPU(): boolean;
  /** The ids of the models already downloaded to this device. */
  cachedLocalModels(): Promise<string[]>;
  writeDocumentLocal(modelId: string, topic: string, type: string): Promise<string>;
}

export const installedOnDeviceWriter: OnDeviceWriter | null = null;

/** The model that should write, or null when the server must. */
export async function localModelFor(writer: OnDeviceWriter | null): Promise<string | null> {
  if (writer === null || !writer.hasWebGPU()) return null;
  const [first] = await writer.cachedLocalModels();
  return first ?? null;
}
