// The clinical records the stand-in holds for every user: a small, fixed history of several kinds, as
// a clinical-records service would hand it over.

export interface ClinicalRecord {
  id: string;
  recordType: string;
  icdCodes: string[];
  title: string;
  content: Record<string, string>;
  createdAt: string;
}

export const clinicalRecords: readonly ClinicalRecord[] = [
  {
    id: "clin-1",
    recordType: "lab_result",
    icdCodes: ["E78.5"],
    title: "Lipid panel",
    content: {
      findings: "LDL 128 mg/dL, HDL 52 mg/dL, triglycerides 140 mg/dL.",
      notes: "",
      lab: "Stand-in Laboratory",
    },
    createdAt: "2026-02-03T10:15:00.000Z",
  },
  {
    id: "clin-2",
    recordType: "consultation",
    icdCodes: ["J06.9", "R05.9", "R50.9"],
    title: "Follow-up visit",
    content: {
      summary: "Upper respiratory infection resolved; no further treatment needed.",
      clinician: "Dr. A. Stand-in",
    },
    createdAt: "2026-01-20T14:30:00.000Z",
  },
  {
    id: "clin-3",
    recordType: "prescription",
    icdCodes: ["I10"],
    title: "Lisinopril 10 mg",
    content: { description: "One tablet each morning with water. Review blood pressure in three months." },
    createdAt: "2025-12-11T09:00:00.000Z",
  },
  {
    id: "clin-4",
    recordType: "vital_signs",
    icdCodes: [],
    title: "Annual check vitals",
    content: { text: "Blood pressure 128/82 mmHg, pulse 68 bpm, temperature 36.7 °C." },
    createdAt: "2025-11-28T08:45:00.000Z",
  },
  {
    id: "clin-5",
    recordType: "consultation",
    icdCodes: ["M54.5"],
    title: "Back pain assessment",
    content: { diagnosis: "Non-specific low back pain; physiotherapy twice weekly for six weeks." },
    createdAt: "2025-10-02T16:00:00.000Z",
  },
  {
    id: "clin-6",
    recordType: "imaging",
    icdCodes: ["M54.5"],
    title: "Lumbar spine X-ray",
    content: { findings: "No fracture or malalignment. Mild degenerative change at L4-L5." },
    createdAt: "2025-10-02T17:10:00.000Z",
  },
];
