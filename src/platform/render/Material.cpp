/*
 * Keeps a shader's values in one list sorted by id, where an entry can hold numbers, a texture or
 * both. The numeric setters flatten their type to floats and end in SetNumbers, which writes
 * through Edit; the getters look up with Find and rebuild their type from the floats. Edit also
 * draws a new revision from a counter that all materials share, so comparing one number shows
 * whether values changed. Keywords are kept apart, as a list of ids and as bits.
 */
#include "platform/render/Material.h"

#include <atomic>

namespace {

// Shared by all materials and atomic, so that two of them never draw the same number, even on
// different threads.
std::atomic<uint64_t> s_LastRevision;

PropertyId MainColorId() {
    static const PropertyId id("_Color");
    return id;
}

// "_MainTex" gives "_MainTex_Offset", an ordinary numeric property.
PropertyId OffsetOf(PropertyId texture) {
    return texture.Name() + "_Offset";
}

// Turns a failed lookup into an exception before the constructor would follow the null reference.
Ref<Shader> RequireShader(std::string_view name) {
    Ref<Shader> shader = Shader::Find(name);
    if (!shader)
        throw std::runtime_error(fmt::format("there is no shader '{}'", name));
    return shader;
}

/// Vectors, colours and matrices are nothing but their floats.
template <class T>
std::span<const float> Flatten(std::span<const T> values) {
    // Two Vector4 are 32 bytes, so 8 floats. The result views the caller's memory and must not
    // outlive it.
    return {reinterpret_cast<const float*>(values.data()), values.size_bytes() / sizeof(float)};
}

/// Leaves the components that `numbers` lacks as they are in `value`.
template <class T>
T Unflatten(std::span<const float> numbers, T value) {
    auto components = std::bit_cast<std::array<float, sizeof(T) / sizeof(float)>>(value);
    // The smaller count wins: one stored float read as a Vector4 fills x and leaves the rest, and
    // four read as a float give the first.
    std::copy_n(numbers.begin(), std::min(numbers.size(), components.size()), components.begin());
    return std::bit_cast<T>(components);
}

} // namespace

ENUM(BlendFactor, Zero, One, DstColor, SrcColor, OneMinusDstColor, SrcAlpha, OneMinusSrcColor, DstAlpha,
     OneMinusDstAlpha, OneMinusSrcAlpha);
ENUM(BlendOp, Add, Sub, RevSub, Min, Max);
FIELDS(Material);

// The shader must not be null. The queue is read from the member, not from the moved parameter, so
// m_Shader has to stay declared before m_RenderQueue.
Material::Material(Ref<Shader> shader)
    : m_Shader(std::move(shader)), m_RenderQueue(m_Shader->Queue()), m_Revision(++s_LastRevision) {
    SetName(m_Shader->Name());
    for (const Shader::Default& value : m_Shader->Defaults())
        SetNumbers(value.property, value.numbers);
}

Material::Material(std::string_view shaderName) : Material(RequireShader(shaderName)) {}

// Made at the first call, so the shader must be findable by then; otherwise the constructor
// throws.
const Ref<Material>& Material::Default() {
    static const Ref<Material> material = MakeRef<Material>(ShaderName::SPRITE);
    return material;
}

PropertyId Material::MainTextureId() {
    static const PropertyId id("_MainTex");
    return id;
}

// The copy starts with the same revision, which fits as its values are equal; the first edit of
// either one sets them apart.
Ref<Material> Material::Copy() const {
    return MakeRef<Material>(*this);
}

void Material::SetRenderQueue(int queue) {
    m_RenderQueue = queue == -1 ? m_Shader->Queue() : queue;
}

// The search gives the first entry whose id is not smaller, which may be another property, hence
// the second check. The pointer holds until an entry is inserted.
const Material::Property* Material::Find(PropertyId id) const {
    const auto place = std::ranges::lower_bound(m_Properties, id, {}, &Property::id);
    return place != m_Properties.end() && place->id == id ? &*place : nullptr;
}

// Finds or inserts the entry at its sorted place. Call it only to write, since it raises the
// revision even if the value stays the same. The reference holds until the next insertion.
Material::Property& Material::Edit(PropertyId id) {
    m_Revision = ++s_LastRevision;
    const auto place = std::ranges::lower_bound(m_Properties, id, {}, &Property::id);
    if (place != m_Properties.end() && place->id == id)
        return *place;
    return *m_Properties.insert(place, Property{id, {}, {}});
}

bool Material::HasProperty(PropertyId id) const {
    return Find(id) != nullptr;
}

// Replaces the whole array, so a shorter one leaves no old numbers behind. A texture under the
// same id stays.
void Material::SetNumbers(PropertyId id, std::span<const float> values) {
    Edit(id).numbers.assign(values.begin(), values.end());
}

std::span<const float> Material::GetNumbers(PropertyId id) const {
    const Property* property = Find(id);
    return property ? property->numbers : std::span<const float>();
}

void Material::SetFloat(PropertyId id, float value) {
    SetNumbers(id, {&value, 1});
}

float Material::GetFloat(PropertyId id) const {
    return Unflatten(GetNumbers(id), 0.f);
}

// SetInt stores a float, so whole numbers are exact only up to 2^24: 16777217 comes back as
// 16777216.
int Material::GetInt(PropertyId id) const {
    return TruncToInt(GetFloat(id));
}

void Material::SetVector(PropertyId id, const Vector4& value) {
    SetVectorArray(id, {&value, 1});
}

Vector4 Material::GetVector(PropertyId id) const {
    return Unflatten(GetNumbers(id), Vector4(0, 0, 0, 0));
}

void Material::SetColor(PropertyId id, const Color& value) {
    SetColorArray(id, {&value, 1});
}

Color Material::GetColor(PropertyId id) const {
    return Unflatten(GetNumbers(id), Color(0, 0, 0, 0));
}

void Material::SetMatrix(PropertyId id, const Matrix4& value) {
    SetMatrixArray(id, {&value, 1});
}

Matrix4 Material::GetMatrix(PropertyId id) const {
    return Unflatten(GetNumbers(id), Matrix4());
}

void Material::SetFloatArray(PropertyId id, std::span<const float> values) {
    SetNumbers(id, values);
}

void Material::SetVectorArray(PropertyId id, std::span<const Vector4> values) {
    SetNumbers(id, Flatten(values));
}

void Material::SetColorArray(PropertyId id, std::span<const Color> values) {
    SetNumbers(id, Flatten(values));
}

void Material::SetMatrixArray(PropertyId id, std::span<const Matrix4> values) {
    SetNumbers(id, Flatten(values));
}

void Material::SetTexture(PropertyId id, Ref<Texture> texture) {
    Edit(id).texture = std::move(texture);
}

const Ref<Texture>& Material::GetTexture(PropertyId id) const {
    // Gives the returned reference something lasting to refer to when the property is missing.
    static const Ref<Texture> none;
    const Property* property = Find(id);
    return property ? property->texture : none;
}

void Material::SetTextureOffset(PropertyId id, Vector2 offset) {
    SetNumbers(OffsetOf(id), std::array{offset.x, offset.y});
}

Vector2 Material::GetTextureOffset(PropertyId id) const {
    return Unflatten(GetNumbers(OffsetOf(id)), Vector2(0, 0));
}

Color Material::MainColor() const {
    return GetColor(MainColorId());
}

void Material::SetMainColor(const Color& color) {
    SetColor(MainColorId(), color);
}

const Ref<Texture>& Material::MainTexture() const {
    return GetTexture(MainTextureId());
}

void Material::SetMainTexture(Ref<Texture> texture) {
    SetTexture(MainTextureId(), std::move(texture));
}

// Leaves the revision alone, so whoever caches by it has to compare KeywordBits as well.
void Material::SetKeyword(PropertyId keyword, bool enabled) {
    // Removing first keeps the keyword from being listed twice when it is enabled again.
    std::erase(m_Keywords, keyword);
    if (enabled)
        m_Keywords.push_back(keyword);

    // A keyword that the shader does not know stays in the list, but has no bit.
    const std::vector<PropertyId>& known = m_Shader->Keywords();
    const auto place = std::ranges::find(known, keyword);
    if (place == known.end())
        return;
    // The third known keyword has place 2 and so bit 4. Places must stay below 32 to fit the mask.
    const uint32_t bit = 1u << (place - known.begin());
    m_KeywordBits = enabled ? m_KeywordBits | bit : m_KeywordBits & ~bit;
}

bool Material::IsKeywordEnabled(PropertyId keyword) const {
    return std::ranges::find(m_Keywords, keyword) != m_Keywords.end();
}
