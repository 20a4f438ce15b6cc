// The model hub's file paths: the embedding model's files, and the hub's own refusals for anything else.
// @vitest-environment node
import { afterAll, beforeAll, describe, expect, it } from "vitest";
import { startTestStandin, type TestStandin } from "../test/harness";
import { kHubModelDimension, kHubModelId } from "./routes";

let standin: TestStandin;
beforeAll(async () => {
  standin = await startTestStandin();
});
afterAll(() => standin.close());

const fileUrl = (file: string, model = kHubModelId) => `${standin.base}/hub/${model}/resolve/main/${file}`;

describe("the stand-in model hub", () => {
  it("serves the model's config and tokenizer as JSON, and the same graph for each precision", async () => {
    const config = await fetch(fileUrl("config.json"));
    expect(config.headers.get("content-type")).toMatch(/^application\/json/);
    expect(await config.json()).toMatchObject({ model_type: "bert", hidden_size: kHubModelDimension });
    const tokenizer = (await (await fetch(fileUrl("tokenizer.json"))).json()) as { model: { type: string } };
    expect(tokenizer.model.type).toBe("WordPiece");

    const graphs = await Promise.all(
      ["onnx/model.onnx", "onnx/model_quantized.onnx"].map(async (file) => {
        const response = await fetch(fileUrl(file));
        expect(response.status).toBe(200);
        return Buffer.from(await response.arrayBuffer());
      }),
    );
    expect(graphs[0]!.length).toBeGreaterThan(kHubModelDimension * 4);
    expect(graphs[0]!.equals(graphs[1]!)).toBe(true);
  });

  it.each([
    ["a file the model does not have", "generation_config.json", kHubModelId, "Entry not found"],
    ["a graph in no known precision", "onnx/model_q9.onnx", kHubModelId, "Entry not found"],
    ["another model", "config.json", "someone/other-model", "Repository not found"],
  ])("answers 404 for %s", async (_case, file, model, message) => {
    const response = await fetch(fileUrl(file, model));
    expect(response.status).toBe(404);
    expect(JSON.stringify(await response.json())).toContain(message);
  });
});
