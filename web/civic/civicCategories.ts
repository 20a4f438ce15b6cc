// The fixed table of civic issue categories, shared by the feedback page and the country dashboard.
// Names show through translation keys made from the id; the English name is what a report records.

export interface CivicCategory {
  id: string;
  icon: string;
  name: string;
  color: string;
  description: string;
  /** English, in the order of their translation keys' indexes. */
  subcategories: readonly string[];
}

export const civicCategories: readonly CivicCategory[] = [
  {
    id: "infrastructure",
    icon: "🏗",
    name: "Infrastructure",
    color: "#3B82F6",
    description: "Roads, bridges, sidewalks, and public facilities",
    subcategories: ["Potholes", "Broken sidewalks", "Damaged bridges", "Street lighting", "Public building issues"],
  },
  {
    id: "transportation",
    icon: "🚌",
    name: "Transportation",
    color: "#06B6D4",
    description: "Public transit, traffic, and road conditions",
    subcategories: ["Bus & rail service", "Traffic signals", "Parking issues", "Road closures", "Bike lanes"],
  },
  {
    id: "public_safety",
    icon: "🚨",
    name: "Public Safety",
    color: "#EF4444",
    description: "Crime, emergency services, and safety concerns",
    subcategories: ["Crime reports", "Emergency response", "Traffic safety", "Fire safety", "Gang activity"],
  },
  {
    id: "health",
    icon: "🏥",
    name: "Health & Healthcare",
    color: "#8B5CF6",
    description: "Healthcare services and public health concerns",
    subcategories: ["Healthcare access", "Hospital quality", "Public health hazards", "Emergency medical", "Health inspections"],
  },
  {
    id: "environment",
    icon: "🌱",
    name: "Environment",
    color: "#10B981",
    description: "Environmental protection and sustainability",
    subcategories: ["Air quality", "Water quality", "Illegal dumping", "Noise pollution", "Recycling services"],
  },
  {
    id: "education",
    icon: "📚",
    name: "Education",
    color: "#F59E0B",
    description: "Schools, libraries, and learning programs",
    subcategories: ["School conditions", "Library services", "Overcrowding", "Teacher shortages", "Special education"],
  },
  {
    id: "housing",
    icon: "🏠",
    name: "Housing",
    color: "#EC4899",
    description: "Affordable housing, rentals, and code violations",
    subcategories: ["Affordable housing", "Code violations", "Landlord disputes", "Zoning issues", "Foreclosures"],
  },
  {
    id: "utilities",
    icon: "⚡",
    name: "Utilities",
    color: "#F97316",
    description: "Water, electricity, gas, and internet services",
    subcategories: ["Water service", "Electricity outages", "Gas service", "Internet access", "Sewer issues"],
  },
  {
    id: "recreation",
    icon: "🌳",
    name: "Parks & Recreation",
    color: "#84CC16",
    description: "Parks, playgrounds, sports, and public spaces",
    subcategories: ["Park maintenance", "Playground safety", "Sports facilities", "Community centers", "Trail conditions"],
  },
  {
    id: "social_services",
    icon: "🤝",
    name: "Social Services",
    color: "#6366F1",
    description: "Welfare, food assistance, and disability services",
    subcategories: ["Food assistance", "Disability services", "Child welfare", "Foster care", "Unemployment benefits"],
  },
  {
    id: "animal_control",
    icon: "🐾",
    name: "Animal Control",
    color: "#A78BFA",
    description: "Stray animals, shelters, and wildlife concerns",
    subcategories: ["Stray animals", "Animal cruelty", "Wildlife conflicts", "Shelter conditions", "Dangerous animals"],
  },
  {
    id: "noise_nuisance",
    icon: "🔊",
    name: "Noise & Nuisance",
    color: "#FB923C",
    description: "Noise complaints, graffiti, and property violations",
    subcategories: ["Noise complaints", "Graffiti", "Abandoned vehicles", "Property blight", "Illegal dumping"],
  },
  {
    id: "government",
    icon: "🏛",
    name: "Government Services",
    color: "#64748B",
    description: "Permits, licenses, courts, and DMV issues",
    subcategories: ["Permit delays", "License issues", "Court access", "DMV services", "Government waste"],
  },
  {
    id: "veterans",
    icon: "🎖",
    name: "Veterans Affairs",
    color: "#0EA5E9",
    description: "Benefits, healthcare, and support for veterans",
    subcategories: ["VA healthcare", "Benefits access", "Housing for vets", "Mental health support", "Disability claims"],
  },
  {
    id: "mental_health",
    icon: "🧠",
    name: "Mental Health",
    color: "#C084FC",
    description: "Mental health services and substance abuse programs",
    subcategories: ["Crisis services", "Substance abuse", "Counseling access", "Psychiatric care", "Youth mental health"],
  },
  {
    id: "labor",
    icon: "👷",
    name: "Labor & Employment",
    color: "#FBBF24",
    description: "Workplace safety, wages, and employment issues",
    subcategories: ["Wage theft", "Unsafe conditions", "Discrimination", "Unemployment benefits", "Child labor"],
  },
  {
    id: "homelessness",
    icon: "🏚",
    name: "Homelessness",
    color: "#78716C",
    description: "Shelter, services, and support for unhoused residents",
    subcategories: ["Shelter access", "Street encampments", "Mental health support", "Addiction services", "Rehousing programs"],
  },
  {
    id: "civil_rights",
    icon: "⚖️",
    name: "Civil Rights",
    color: "#F43F5E",
    description: "Discrimination, voting rights, and equal access",
    subcategories: ["Racial discrimination", "Voting access", "Police misconduct", "ADA compliance", "Language access"],
  },
  {
    id: "disaster",
    icon: "🌀",
    name: "Disaster & Emergency",
    color: "#DC2626",
    description: "Emergency preparedness and disaster response",
    subcategories: ["Flood response", "Hurricane preparedness", "Wildfire risk", "Emergency shelters", "FEMA assistance"],
  },
  {
    id: "aging",
    icon: "👴",
    name: "Aging & Senior Services",
    color: "#0D9488",
    description: "Services and support for older adults",
    subcategories: ["Senior housing", "Transportation assistance", "Caregiver support", "Meal programs", "Elder abuse"],
  },
];

export function civicCategoryById(id: string): CivicCategory | undefined {
  return civicCategories.find((category) => category.id === id);
}
