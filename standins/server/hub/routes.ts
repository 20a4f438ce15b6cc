// The public model hub's file paths for the sentence model the page's embeddings worker loads, served
// from the stand-in's own small model of the same shape (384 numbers a vector), so recall runs offline.
import { notFound } from "../http/httpError";
import { bytes, type Reply } from "../http/replies";
import type { Route } from "../http/router";
import type { RequestContext } from "../http/context";
import { sentenceModelFiles } from "./sentenceModel";

export const kHubModelId = "Xenova/all-MiniLM-L6-v2";
export const kHubModelDimension = 384;

// The worker asks for the precision its device prefers; the stand-in's graph is one and the same for all.
const kGraphFiles = new Set(["onnx/model.onnx", "onnx/model_quantized.onnx", "onnx/model_fp16.onnx"]);

let files: ReadonlyMap<string, Uint8Array> | null = null;

function modelFile(path: string): Uint8Array | undefined {
  files ??= sentenceModelFiles(kHubModelDimension);
  return files.get(kGraphFiles.has(path) ? "onnx/model.onnx" : path);
}

function resolve(ctx: RequestContext, path: string): Reply {
  const { owner, model } = ctx.params;
  if (`${owner}/${model}` !== kHubModelId) throw notFound("Repository not found");
  const content = modelFile(path);
  if (content === undefined) throw notFound("Entry not found");
  const type = path.endsWith(".json") ? "application/json; charset=utf-8" : "application/octet-stream";
  return bytes(Buffer.from(content), type, { "X-Quvo-Standin": "the local stand-in's sentence model" });
}

export function hubRoutes(): Route[] {
  const base = "/:owner/:model/resolve/:revision";
  return [
    { method: "GET", path: `${base}/:file`, handle: (ctx) => resolve(ctx, ctx.params.file ?? "") },
    {
      method: "GET",
      path: `${base}/:folder/:file`,
      handle: (ctx) => resolve(ctx, `${ctx.params.folder ?? ""}/${ctx.params.file ?? ""}`),
    },
  ];
}
