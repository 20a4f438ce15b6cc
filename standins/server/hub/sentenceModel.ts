// A tiny sentence-embedding model in the layout the embeddings library loads from a model folder or
// the model hub: config, a word-piece tokenizer and an ONNX graph that looks each token up in a table.
import { mkdir, writeFile } from "node:fs/promises";
import { dirname, join } from "node:path";
import { bytesField, float32Bytes, intField, message, textField } from "./protobuf";

export interface WrittenModel {
  /** The folder that stands for the library's local model path. */
  root: string;
  dimension: number;
  vocabulary: readonly string[];
}

const specialTokens = ["[PAD]", "[UNK]", "[CLS]", "[SEP]"] as const;
const words = ["what", "did", "i", "say", "about", "the", "garden", "before", "remember", "coffee", "?", "."];

const floatType = 1;
const int64Type = 7;
const opsetVersion = 13;
const irVersion = 8;

// Distinct, deterministic rows, so that different sentences get different mean vectors.
function lookupTable(rows: number, dimension: number): number[] {
  return Array.from({ length: rows * dimension }, (_, at) => Math.sin(at * 0.7 + 1));
}

function dimension(size: number | string): Uint8Array {
  return typeof size === "number" ? intField(1, size) : textField(2, size);
}

function tensorValue(name: string, elementType: number, shape: (number | string)[]): Uint8Array {
  const dims = shape.map((size) => bytesField(1, dimension(size)));
  const tensorType = message(intField(1, elementType), bytesField(2, message(...dims)));
  return message(textField(1, name), bytesField(2, bytesField(1, tensorType)));
}

/** input_ids [batch, sequence] → last_hidden_state [batch, sequence, dimension] by a Gather. */
export function onnxLookupModel(rows: number, size: number): Uint8Array {
  const table = message(
    intField(1, rows),
    intField(1, size),
    intField(2, floatType),
    textField(8, "token_table"),
    bytesField(9, float32Bytes(lookupTable(rows, size))),
  );
  const lookup = message(
    textField(1, "token_table"),
    textField(1, "input_ids"),
    textField(2, "last_hidden_state"),
    textField(3, "lookup"),
    textField(4, "Gather"),
  );
  const graph = message(
    bytesField(1, lookup),
    textField(2, "tiny-sentence-encoder"),
    bytesField(5, table),
    bytesField(11, tensorValue("input_ids", int64Type, ["batch", "sequence"])),
    bytesField(12, tensorValue("last_hidden_state", floatType, ["batch", "sequence", size])),
  );
  return message(
    intField(1, irVersion),
    textField(2, "quvo-test"),
    bytesField(7, graph),
    bytesField(8, message(textField(1, ""), intField(2, opsetVersion))),
  );
}

function tokenizer(vocabulary: readonly string[]) {
  const ids = Object.fromEntries(vocabulary.map((token, id) => [token, id]));
  const special = (token: string, typeId = 0) => ({ SpecialToken: { id: token, type_id: typeId } });
  const sequence = (id: string, typeId = 0) => ({ Sequence: { id, type_id: typeId } });
  return {
    version: "1.0",
    truncation: null,
    padding: null,
    added_tokens: specialTokens.map((content) => ({
      id: ids[content],
      content,
      single_word: false,
      lstrip: false,
      rstrip: false,
      normalized: false,
      special: true,
    })),
    normalizer: {
      type: "BertNormalizer",
      clean_text: true,
      handle_chinese_chars: true,
      strip_accents: null,
      lowercase: true,
    },
    pre_tokenizer: { type: "BertPreTokenizer" },
    post_processor: {
      type: "TemplateProcessing",
      single: [special("[CLS]"), sequence("A"), special("[SEP]")],
      pair: [special("[CLS]"), sequence("A"), special("[SEP]"), sequence("B", 1), special("[SEP]", 1)],
      special_tokens: Object.fromEntries(
        ["[CLS]", "[SEP]"].map((token) => [token, { id: token, ids: [ids[token]], tokens: [token] }]),
      ),
    },
    decoder: { type: "WordPiece", prefix: "##", cleanup: true },
    model: {
      type: "WordPiece",
      unk_token: "[UNK]",
      continuing_subword_prefix: "##",
      max_input_chars_per_word: 100,
      vocab: ids,
    },
  };
}

const tokenizerConfig = {
  tokenizer_class: "BertTokenizer",
  do_lower_case: true,
  model_max_length: 128,
  cls_token: "[CLS]",
  sep_token: "[SEP]",
  pad_token: "[PAD]",
  unk_token: "[UNK]",
};

const vocabulary = [...specialTokens, ...words];

/** The model's files by their path inside the model folder. */
export function sentenceModelFiles(size: number): ReadonlyMap<string, Uint8Array> {
  const config = {
    model_type: "bert",
    architectures: ["BertModel"],
    hidden_size: size,
    vocab_size: vocabulary.length,
  };
  const text = (value: unknown) => new TextEncoder().encode(JSON.stringify(value));
  return new Map([
    ["config.json", text(config)],
    ["tokenizer.json", text(tokenizer(vocabulary))],
    ["tokenizer_config.json", text(tokenizerConfig)],
    ["onnx/model.onnx", onnxLookupModel(vocabulary.length, size)],
  ]);
}

/** Writes the model under `root`/`modelId`, the place the library looks for it with local models on. */
export async function writeSentenceModel(root: string, modelId: string, size = 8): Promise<WrittenModel> {
  const folder = join(root, modelId);
  for (const [file, content] of sentenceModelFiles(size)) {
    await mkdir(dirname(join(folder, file)), { recursive: true });
    await writeFile(join(folder, file), content);
  }
  return { root, dimension: size, vocabulary };
}
