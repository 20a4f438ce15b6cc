// The document panel a reply writes into: started closed and empty, filled as the reply streams, opened,
// given the id the server saved it under, and closed by the user. A panel never started is left alone.
// Page thread.
import type { DocumentPanelHost } from "../turn";
import type { DocumentPanel, TalkSnapshotStore } from "./talkSnapshot";

export class SessionDocument implements DocumentPanelHost {
  constructor(private readonly store: TalkSnapshotStore) {}

  startDocument(title: string, type: string): void {
    this.store.publish({ document: { isOpen: false, title, type, text: "", savedId: null } });
  }

  showDocument(text: string): void {
    this.change({ text });
  }

  openDocument(): void {
    this.change({ isOpen: true });
  }

  documentSaved(savedId: string): void {
    this.change({ savedId });
  }

  close(): void {
    this.change({ isOpen: false });
  }

  private change(patch: Partial<DocumentPanel>): void {
    const { document } = this.store.current;
    if (document) this.store.publish({ document: { ...document, ...patch } });
  }
}
