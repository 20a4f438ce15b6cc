// The documents pages' real sources: the local documents store, the server, the on-device writer.
import { documentsStore } from "../../memory";
import { stripReplyTags } from "../../talk";
import type { DocumentCreation } from "./createDocument";
import { fetchServerDocument, generateOnServer, saveOnServer } from "./documentsApi";
import type { DocumentSources } from "./loadDocument";
import { installedOnDeviceWriter } from "./onDeviceWriter";

export const documentCreation: DocumentCreation = {
  writer: installedOnDeviceWriter,
  generateOnServer,
  saveOnServer,
  store: documentsStore,
  stripTags: stripReplyTags,
  now: Date.now,
};

export const documentSources: DocumentSources = {
  store: documentsStore,
  fetchServerDocument,
  stripTags: stripReplyTags,
};
